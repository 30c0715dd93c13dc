#pragma once
#include <cstddef>
#include <cstdint>

class CollisionModel3D;
class Ms3dModel;

// The level being played: its map (drawn, collided with, the source of the terrain), its lights and the
// map's triangles for ray tests. Made by LoadLevel, null before the first level and after UnloadLevel.
extern Ms3dModel* g_mapModel;
extern Ms3dModel* g_lightModel;
extern CollisionModel3D* g_mapCollision;

enum { kFirstLevel = 1, kLastLevel = 20 };

// "base/maps/<level>/<name>" into out; false, with out empty, for a level outside 1..20.
bool LevelFilePath(int32_t level, const char* name, char* out, size_t size);

// Builds level `level` for g_gameMode: map, lights, spawn points, the physics world or the client's
// players, and the level's counters. A level outside 1..20 opens no file: the level is empty.
void LoadLevel(int32_t level);
// The game screen on level `level`: the players' start pose set, then the level loaded.
void StartLevel(int32_t level);
// Stops every in-game sound effect (not the menu sounds).
void StopGameSounds();
// Takes the level down: the simulator with every body, the map and light models, and in a LAN game the
// LAN socket.
void UnloadLevel();

// The LAN socket opens at the end of a host's level load and closes with the unload of a LAN game. The
// LAN code lies above this folder, so the shell installs both at start-up; null does nothing.
extern void (*g_startLanHostHook)(uint16_t port);
extern void (*g_stopLanHook)();
