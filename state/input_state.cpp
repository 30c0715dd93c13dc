#include "state/input_state.h"

uint8_t g_keys[256] = {};
uint8_t g_windowActive = 1;
uint8_t g_keyLatch = 0;
