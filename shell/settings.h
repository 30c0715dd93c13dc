#pragma once
#include <cstdint>

// Display and sound settings, kept in base/menu.inf between runs.
enum ResolutionIndex : int32_t { Res640x480 = 0, Res800x600 = 1, Res1024x768 = 2 };

extern int32_t g_resolutionIndex;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern int32_t g_colorBits;
extern int32_t g_depthBits;
extern uint8_t g_soundEnabled;
extern uint8_t g_musicEnabled;
extern int32_t g_settingsSpare;

extern const char* const kSettingsPath;  // "base/menu.inf"

// Reads the six values; a missing or short file gives the defaults, a value out of range its default.
void LoadSettings(const char* path);
// Writes the six values; a file that cannot be written is left alone.
void SaveSettings(const char* path);
// Sets g_screenWidth and g_screenHeight from a resolution index (others leave them unchanged).
void ApplyResolutionIndex(int32_t index);
