#include "state/campaign_state.h"

int32_t g_difficulty = 0;
int32_t g_levelNumber = 1;
int32_t g_careerSpare = 0;
