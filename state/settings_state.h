#pragma once
#include <cstdint>

// Display and sound settings. Read from and written to base/menu.inf by shell/settings.cpp; changed by
// the Options screen (frontend/) and by the window creation when it falls back to another mode.
namespace ResolutionIndex {
enum : int32_t { Res640x480 = 0, Res800x600 = 1, Res1024x768 = 2 };
}

extern int32_t g_resolutionIndex;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern int32_t g_colorBits;
extern int32_t g_depthBits;
extern uint8_t g_soundEnabled;
extern uint8_t g_musicEnabled;
extern int32_t g_settingsSpare;

// Sets g_screenWidth and g_screenHeight from a resolution index (others leave them unchanged).
void ApplyResolutionIndex(int32_t index);
