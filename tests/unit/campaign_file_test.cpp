#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/campaign.h"
#include "state/campaign_state.h"
#include "state/data_file.h"
#include "tests/support/level_game_dir.h"

namespace {
// Runs the test inside a scratch working folder with an empty base/.
class CampaignFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_difficulty = 0;
        g_levelNumber = 1;
        g_careerSpare = 0;
    }

    static std::vector<unsigned char> ReadCareerFile() {
        std::vector<unsigned char> bytes;
        FILE* f = std::fopen("base/career.inf", "rb");
        if (!f) return bytes;
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
        std::fclose(f);
        return bytes;
    }

    LevelGameDir dir_{false};
};
}  // namespace

TEST_F(CampaignFileTest, WritesDifficultyMissionAndSpareAsTwelveLittleEndianBytes) {
    g_difficulty = Difficulty::Nightmare;
    g_levelNumber = 9;
    g_careerSpare = -2;
    SaveCareer();
    const std::vector<unsigned char> expected = {7, 0, 0, 0, 9, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(ReadCareerFile(), expected);
    EXPECT_EQ(g_dataFile, nullptr);

    // A second save truncates the file rather than appending to it.
    g_difficulty = Difficulty::Easy;
    g_levelNumber = 2;
    g_careerSpare = 0x01020304;
    SaveCareer();
    const std::vector<unsigned char> second = {1, 0, 0, 0, 2, 0, 0, 0, 4, 3, 2, 1};
    EXPECT_EQ(ReadCareerFile(), second);
}

TEST_F(CampaignFileTest, MissingFolderWritesNothingAndLeavesTheValues) {
    ASSERT_EQ(rmdir("base"), 0);
    g_difficulty = Difficulty::Normal;
    g_levelNumber = 4;
    g_careerSpare = 0;
    SaveCareer();
    EXPECT_TRUE(ReadCareerFile().empty());
    EXPECT_EQ(g_dataFile, nullptr);
    EXPECT_EQ(g_difficulty, Difficulty::Normal);
    EXPECT_EQ(g_levelNumber, 4);
}
