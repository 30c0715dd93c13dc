#include "state/loop_requests.h"

uint8_t g_quitRequest = 0;
uint8_t g_recreateWindowRequest = 0;
