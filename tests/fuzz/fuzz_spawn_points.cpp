// The spawn-point reader on arbitrary file contents: the table stays in bounds whatever the count says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/fuzz_scratch_folder.h"
#include "world/spawn_points.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const char* const kFolders[] = {"base/maps/1/points", nullptr};
    EnterFuzzScratchFolder(argc, argv, kFolders);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen("base/maps/1/points/mon.ai", "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    LoadSpawnPoints(1);
    if (g_lastSpawnPoint < -1 || g_lastSpawnPoint >= kSpawnPointCapacity) std::abort();
    volatile float sum = 0;
    for (int k = 0; k <= g_lastSpawnPoint; ++k) sum = sum + g_spawnPoints[k].position[0] + g_spawnPoints[k].readyTimer;
    return 0;
}
