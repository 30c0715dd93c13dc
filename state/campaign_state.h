#pragma once
#include <cstdint>

// The story campaign's progress. Written by the menus and the campaign file (frontend/), by the
// renderer initialisation (level 1) and by the level end (the next mission); read by the monster AI
// and the prizes.

// How hard the campaign is; also sets the monsters' bite and speed.
namespace Difficulty {
enum : int32_t { Easy = 1, Normal = 3, Nightmare = 7 };
}

// The campaign's difficulty; 0 until a campaign is started or continued.
extern int32_t g_difficulty;
// The current mission of the campaign: 1 to 8, 9 once the campaign is finished.
extern int32_t g_levelNumber;
// The campaign file's third value, carried through unchanged.
extern int32_t g_careerSpare;
