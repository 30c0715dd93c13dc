#include "shell/settings.h"

#include "platform/files.h"
#include "state/data_file.h"
#include "state/settings_state.h"

const char* const kSettingsPath = "base/menu.inf";

static void SetDefaultSettings() {
    g_resolutionIndex = ResolutionIndex::Res800x600;
    g_colorBits = 32;
    g_depthBits = 24;
    g_soundEnabled = 1;
    g_musicEnabled = 1;
    g_settingsSpare = 0;
}

void LoadSettings(const char* path) {
    SetDefaultSettings();
    g_dataFile = OpenGameFile(path, "rb");
    if (g_dataFile) {
        int32_t values[6];
        bool complete = true;
        for (int32_t& v : values) {
            // A stored -1 is indistinguishable from a short read by value; check the end instead.
            v = ReadFileInt(g_dataFile);
            if (v == -1 && std::feof(g_dataFile)) complete = false;
        }
        std::fclose(g_dataFile);
        g_dataFile = nullptr;
        if (complete) {
            if (values[0] >= ResolutionIndex::Res640x480 && values[0] <= ResolutionIndex::Res1024x768)
                g_resolutionIndex = values[0];
            if (values[1] == 16 || values[1] == 32) g_colorBits = values[1];
            if (values[2] == 16 || values[2] == 24) g_depthBits = values[2];
            g_soundEnabled = values[3] != 0 ? 1 : 0;
            g_musicEnabled = values[4] != 0 ? 1 : 0;
            g_settingsSpare = values[5];
        }
    }
    ApplyResolutionIndex(g_resolutionIndex);
}

void SaveSettings(const char* path) {
    g_dataFile = OpenGameFile(path, "wb");
    if (!g_dataFile) return;
    const int32_t values[6] = {g_resolutionIndex, g_colorBits, g_depthBits,
                               g_soundEnabled ? 1 : 0, g_musicEnabled ? 1 : 0, g_settingsSpare};
    for (int32_t v : values) WriteFileInt(v, g_dataFile);
    std::fclose(g_dataFile);
    g_dataFile = nullptr;
}
