#pragma once
#include <cstdint>

// A place where players and monsters enter the level, read from the level's mon.ai.
struct SpawnPoint {
    float position[3];
    float readyTimer;  // seconds since last used; the point is ready above 5
};

enum { kSpawnPointCapacity = 30 };

extern SpawnPoint g_spawnPoints[kSpawnPointCapacity];
extern int32_t g_lastSpawnPoint;  // highest index loaded; -1 when the level has none

// Reads base/maps/<level>/points/mon.ai. A level outside 1..20 or a file that does not open leaves no
// points; a count above the table's room is cut to it. Records above the count keep what they held.
void LoadSpawnPoints(int32_t level);
