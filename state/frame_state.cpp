#include "state/frame_state.h"

float g_frameTime = 0;
float g_framesPerSecond = 0;
float g_elapsedSeconds = 0;
uint8_t g_loadingPhase = 1;
float g_loadingClock = 0;
