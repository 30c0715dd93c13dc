// Any bytes as base/menu.inf: the settings must come out in range.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "shell/settings.h"
#include "state/settings_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char path[] = "/tmp/morvalen-fuzz-settings-XXXXXX";
    static int fd = mkstemp(path);
    static bool cleanup = std::atexit([] { unlink(path); }) == 0;
    if (fd < 0 || !cleanup) return 0;
    FILE* f = std::fopen(path, "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    LoadSettings(path);
    if (g_resolutionIndex < 0 || g_resolutionIndex > 2) std::abort();
    if (g_colorBits != 16 && g_colorBits != 32) std::abort();
    if (g_depthBits != 16 && g_depthBits != 24) std::abort();
    if (g_soundEnabled > 1 || g_musicEnabled > 1) std::abort();
    return 0;
}
