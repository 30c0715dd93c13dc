// The spawn-point reader on arbitrary file contents: the table stays in bounds whatever the count says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"
#include "world/spawn_points.h"

namespace {
// A scratch game folder of our own, entered once and removed at exit.
bool EnterScratchFolder() {
    static TempDir scratch;
    static const bool entered = chdir(scratch.Root().c_str()) == 0 && mkdir("base", 0755) == 0 &&
                                mkdir("base/maps", 0755) == 0 && mkdir("base/maps/1", 0755) == 0 &&
                                mkdir("base/maps/1/points", 0755) == 0;
    return entered;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!EnterScratchFolder()) std::abort();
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
