#include "world/game_mode.h"

int32_t g_gameMode = GameMode::SinglePlayer;
