#include "frontend/campaign.h"

#include <cstdio>

#include "platform/files.h"
#include "state/campaign_state.h"
#include "state/data_file.h"

const char* const kCareerPath = "base/career.inf";

namespace {
const int32_t kFirstMission = 1;
const int32_t kCampaignWon = 9;

bool IsDifficulty(int32_t value) {
    return value == Difficulty::Easy || value == Difficulty::Normal || value == Difficulty::Nightmare;
}
}  // namespace

void SaveCareer() {
    g_dataFile = OpenGameFile(kCareerPath, "wb");
    if (!g_dataFile) return;
    WriteFileInt(g_difficulty, g_dataFile);
    WriteFileInt(g_levelNumber, g_dataFile);
    WriteFileInt(g_careerSpare, g_dataFile);
    std::fclose(g_dataFile);
    g_dataFile = nullptr;
}

void LoadCareer() {
    int32_t values[3] = {};
    bool valid = false;
    g_dataFile = OpenGameFile(kCareerPath, "rb");
    if (g_dataFile) {
        for (int32_t& v : values) v = ReadFileInt(g_dataFile);
        // Exactly twelve bytes: a short read has hit the end, a longer file has a byte left.
        const bool twelveBytes = !std::feof(g_dataFile) && std::fgetc(g_dataFile) == EOF && !std::ferror(g_dataFile);
        std::fclose(g_dataFile);
        g_dataFile = nullptr;
        valid = twelveBytes && IsDifficulty(values[0]) && values[1] >= kFirstMission && values[1] <= kCampaignWon;
    }
    if (valid) {
        g_difficulty = values[0];
        g_levelNumber = values[1];
        g_careerSpare = values[2];
    } else {
        g_difficulty = Difficulty::Normal;
        g_levelNumber = kFirstMission;
    }
}
