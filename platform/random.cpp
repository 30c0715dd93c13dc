#include "platform/random.h"

static unsigned s_randomState = 1;

void GameSrand(unsigned seed) { s_randomState = seed; }

int GameRand() {
    s_randomState = s_randomState * 214013u + 2531011u;
    return (s_randomState >> 16) & 0x7FFF;
}
