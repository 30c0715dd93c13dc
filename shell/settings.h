#pragma once
#include <cstdint>

// The settings file base/menu.inf: the values themselves live in state/settings_state.h.
extern const char* const kSettingsPath;  // "base/menu.inf"

// Reads the six values; a missing or short file gives the defaults, a value out of range its default.
void LoadSettings(const char* path);
// Writes the six values; a file that cannot be written is left alone.
void SaveSettings(const char* path);
