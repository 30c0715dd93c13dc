#include "world/spawn_points.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/random.h"
#include "state/data_file.h"
#include "world/level.h"

SpawnPoint g_spawnPoints[kSpawnPointCapacity];
int32_t g_lastSpawnPoint = -1;

void LoadSpawnPoints(int32_t level) {
    char path[64];
    g_lastSpawnPoint = -1;
    if (!LevelFilePath(level, "points/mon.ai", path, sizeof path)) return;
    g_dataFile = OpenGameFile(path, "rb");
    if (!g_dataFile) return;
    int32_t last = ReadFileInt(g_dataFile);
    if (last >= kSpawnPointCapacity) last = kSpawnPointCapacity - 1;
    g_lastSpawnPoint = last < 0 ? -1 : last;
    for (int32_t k = 0; k <= g_lastSpawnPoint; ++k) {
        SpawnPoint& p = g_spawnPoints[k];
        for (float& c : p.position) c = float(ReadFileInt(g_dataFile));  // -1 past the end of the file
        p.readyTimer = float(GameRand() % 15 + 6);
        ReadFileInt(g_dataFile);
    }
    std::fclose(g_dataFile);
    g_dataFile = nullptr;
}
