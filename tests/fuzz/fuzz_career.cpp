// Any bytes as base/career.inf: the campaign comes out at a difficulty and a mission the game has.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "frontend/campaign.h"
#include "state/campaign_state.h"
#include "state/data_file.h"
#include "tests/support/fuzz_scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const char* const kFolders[] = {"base", nullptr};
    EnterFuzzScratchFolder(argc, argv, kFolders);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
