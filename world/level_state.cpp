#include "world/level_state.h"

int32_t g_levelKills = 0;
int32_t g_killTarget = 0;
float g_levelEndTimer = 0;
Vector3 g_playerStartPos;
Vector3 g_playerStartDir;
int32_t g_careerMode = 0;
uint8_t g_fireButton = 0;
