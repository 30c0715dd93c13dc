#pragma once
#include <cstdint>

// The current mission of the campaign: 1 to 8, 9 once the campaign is finished.
extern int32_t g_levelNumber;
