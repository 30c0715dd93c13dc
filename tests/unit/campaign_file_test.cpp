#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/campaign.h"
#include "state/campaign_state.h"
#include "state/data_file.h"
#include "tests/support/career_file.h"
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

// A file the game cannot use starts the campaign afresh at mission 1, Normal, and keeps the spare value
// held, rather than sending the intro to a level the game has not got.
TEST_F(CampaignFileTest, ReadsAWholeFileAndStartsAfreshFromAnyOther) {
    struct Case {
        const char* what;
        bool present;
        std::vector<uint8_t> bytes;
        int32_t difficulty, level, spare;
    };
    std::vector<uint8_t> eleven = CareerBytes({7, 3, 5});
    eleven.pop_back();
    std::vector<uint8_t> thirteen = CareerBytes({7, 3, 5});
    thirteen.push_back(0);
    const Case cases[] = {
        {"Nightmare, mission 3", true, CareerBytes({7, 3, -2}), 7, 3, -2},
        {"Easy, campaign won", true, CareerBytes({1, 9, 0}), 1, 9, 0},
        {"Normal, mission 1, spare -1", true, CareerBytes({3, 1, -1}), 3, 1, -1},
        {"missing", false, {}, 3, 1, 99},
        {"empty", true, {}, 3, 1, 99},
        {"eleven bytes", true, eleven, 3, 1, 99},
        {"thirteen bytes", true, thirteen, 3, 1, 99},
        {"difficulty 2", true, CareerBytes({2, 3, 5}), 3, 1, 99},
        {"difficulty 0", true, CareerBytes({0, 3, 5}), 3, 1, 99},
        {"mission 0", true, CareerBytes({7, 0, 5}), 3, 1, 99},
        {"mission 10", true, CareerBytes({7, 10, 5}), 3, 1, 99},
        {"mission -1", true, CareerBytes({7, -1, 5}), 3, 1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("base/career.inf");
        if (c.present) {
            ASSERT_TRUE(WriteCareerFile(c.bytes));
        }
        g_difficulty = Difficulty::Easy;
        g_levelNumber = 6;
        g_careerSpare = 99;
        LoadCareer();
        EXPECT_EQ(g_difficulty, c.difficulty);
        EXPECT_EQ(g_levelNumber, c.level);
        EXPECT_EQ(g_careerSpare, c.spare);
        EXPECT_EQ(g_dataFile, nullptr);
    }
}
