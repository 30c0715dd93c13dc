#pragma once
#include <cstdint>

// The campaign file base/career.inf; the values it keeps live in state/campaign_state.h.
extern const char* const kCareerPath;  // "base/career.inf"

// Writes the difficulty, the mission and the spare value to the campaign file, three little-endian
// 32-bit integers. A file that cannot be opened is left alone; the game goes on as if it were written.
void SaveCareer();

// Reads the three values back. A file that is missing, not exactly 12 bytes long, or holds a
// difficulty other than 1, 3 or 7 or a mission outside 1..9 starts the campaign afresh instead:
// mission 1 at Normal, the spare value kept.
void LoadCareer();
