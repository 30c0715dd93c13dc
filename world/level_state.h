#pragma once
#include <cstdint>

#include "math/vector3.h"

// The counters of the level being played: kills so far, kills that win it, seconds since it was won.
extern int32_t g_levelKills;
extern int32_t g_killTarget;
extern float g_levelEndTimer;

// Where a new level puts the players before the first respawn; StartLevel sets them before its load.
extern Vector3 g_playerStartPos;
extern Vector3 g_playerStartDir;

// 1 while the story campaign is played, 0 in a quick fight (the front end sets it).
extern int32_t g_careerMode;

// 1 while the left mouse button is held in game.
extern uint8_t g_fireButton;
