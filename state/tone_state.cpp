#include "state/tone_state.h"

float g_hdrIntensity = 0.23f;
float g_hdrGamma = 1.4f;
uint8_t g_showDebugOverlay = 0;
