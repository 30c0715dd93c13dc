#pragma once
// The game's one process-wide generator: 0..32767, the same sequence for the same seed.
enum { GAME_RAND_MAX = 32767 };
void GameSrand(unsigned seed);
int GameRand();
