// Any bytes as base/menu.inf: the settings must come out in range.
#include <cstdint>
#include <cstdlib>

#include "shell/settings.h"
#include "state/settings_state.h"
#include "tests/support/fuzz_scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = WriteFuzzScratchFile(data, size);
    if (!path) return 0;
    LoadSettings(path);
    if (g_resolutionIndex < 0 || g_resolutionIndex > 2) std::abort();
    if (g_colorBits != 16 && g_colorBits != 32) std::abort();
    if (g_depthBits != 16 && g_depthBits != 24) std::abort();
    if (g_soundEnabled > 1 || g_musicEnabled > 1) std::abort();
    return 0;
}
