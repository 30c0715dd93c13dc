// Any bytes as base/career.inf: the campaign comes out at a difficulty and a mission the game has.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "frontend/campaign.h"
#include "state/campaign_state.h"
#include "state/data_file.h"
#include "tests/support/temp_dir.h"

namespace {
// A scratch game folder of our own, entered once and removed at exit.
bool EnterScratchFolder() {
    static TempDir scratch;
    static const bool entered = chdir(scratch.Root().c_str()) == 0 && mkdir("base", 0755) == 0;
    return entered;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!EnterScratchFolder()) std::abort();
    FILE* f = std::fopen(kCareerPath, "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    LoadCareer();
    const bool difficulty = g_difficulty == Difficulty::Easy || g_difficulty == Difficulty::Normal ||
                            g_difficulty == Difficulty::Nightmare;
    if (!difficulty || g_levelNumber < 1 || g_levelNumber > 9 || g_dataFile) std::abort();
    return 0;
}
