#pragma once
#include <cstdint>

// How hard the campaign is; also sets the monsters' bite and speed.
enum Difficulty : int32_t { Easy = 1, Normal = 3, Nightmare = 7 };

// The campaign's difficulty; 0 until a campaign is started or continued.
extern int32_t g_difficulty;
// The current mission of the campaign: 1 to 8, 9 once the campaign is finished.
extern int32_t g_levelNumber;
// The campaign file's third value, carried through unchanged.
extern int32_t g_careerSpare;

extern const char* const kCareerPath;  // "base/career.inf"

// Writes the difficulty, the mission and the spare value to the campaign file, three little-endian
// 32-bit integers. A file that cannot be opened is left alone; the game goes on as if it were written.
void SaveCareer();
