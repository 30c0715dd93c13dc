#include "frontend/campaign.h"

int32_t g_levelNumber = 1;
