#pragma once
#include <cstdint>

// The campaign file base/career.inf; the values it keeps live in state/campaign_state.h.
extern const char* const kCareerPath;  // "base/career.inf"

// Writes the difficulty, the mission and the spare value to the campaign file, three little-endian
// 32-bit integers. A file that cannot be opened is left alone; the game goes on as if it were written.
void SaveCareer();
