#include "state/settings_state.h"

int32_t g_resolutionIndex = ResolutionIndex::Res800x600;
int32_t g_screenWidth = 800;
int32_t g_screenHeight = 600;
int32_t g_colorBits = 32;
int32_t g_depthBits = 24;
uint8_t g_soundEnabled = 1;
uint8_t g_musicEnabled = 1;
int32_t g_settingsSpare = 0;

void ApplyResolutionIndex(int32_t index) {
    switch (index) {
        case ResolutionIndex::Res640x480: g_screenWidth = 640; g_screenHeight = 480; break;
        case ResolutionIndex::Res800x600: g_screenWidth = 800; g_screenHeight = 600; break;
        case ResolutionIndex::Res1024x768: g_screenWidth = 1024; g_screenHeight = 768; break;
        default: break;
    }
}
