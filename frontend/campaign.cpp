
#include "frontend/campaign.h"

#include <cstdio>

#include "platform/files.h"
#include "state/campaign_state.h"
#include "state/data_file.h"

const char* const kCareerPath = "base/career.inf";

void SaveCareer() {
    g_dataFile = OpenGameFile(kCareerPath, "wb");
    if (!g_dataFile) return;
    WriteFileInt(g_difficulty, g_dataFile);
    WriteFileInt(g_levelNumber, g_dataFile);
    WriteFileInt(g_careerSpare, g_dataFile);
    std::fclose(g_dataFile);
    g_dataFile = nullptr;
}
