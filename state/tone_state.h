#pragma once
#include <cstdint>

// The tone pass's exposure and gamma and the debug overlay switch: changed at run time by the global
// keys (shell/global_keys.cpp), never saved; read by the post-processing and the overlay.
extern float g_hdrIntensity;
extern float g_hdrGamma;
extern uint8_t g_showDebugOverlay;
