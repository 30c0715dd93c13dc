// The story campaign through the frame function and the window procedure, on the baked tree with an
// injected clock: the mission intro's five seconds, and a first mission won by aiming and clicking that
// leads through the intro into the second at the saved difficulty.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "frontend/campaign.h"
#include "frontend/mission_intro.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "shell/window.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/aim_script.h"
#include "tests/support/career_file.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/loaded_game_fixture.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {
class CampaignRunTest : public LoadedGameTest {
protected:
    void SetUp() override {
        ResetFrontEndGlobals();
        g_resolutionIndex = ResolutionIndex::Res800x600;  // the menu space in desktop pixels
        g_soundEnabled = 0;
        LoadedGameTest::SetUp();
        GameSrand(2024);
        g_screenState = ScreenId::MainMenu;  // where the renderer initialisation leaves the game
    }
    void TearDown() override {
        LoadedGameTest::TearDown();
        ResetFrontEndGlobals();
    }

    static void Send(UINT message) { HandleWindowMessage(nullptr, message, 0, 0); }
    // The pointer moved onto the point, a menu frame drawn, then the click.
    static void ClickAt(int x, int y) {
        SetVirtualCursor(true, x, y);
        Frame();
        Send(WM_MOUSEMOVE);
        Send(WM_LBUTTONDOWN);
        Send(WM_LBUTTONUP);
    }
};
}  // namespace

TEST_F(CampaignRunTest, TheIntroStartsItsMissionInTheFirstFramePastFiveSeconds) {
    const struct {
        int32_t level;
        int32_t screenAfter;
        bool loads;
    } cases[] = {{3, ScreenId::InGame, true}, {9, ScreenId::MainMenu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::remove("base/career.inf");
        g_screenState = ScreenId::MissionIntro;
        g_careerMode = 1;
        g_levelNumber = c.level;
        g_difficulty = Difficulty::Nightmare;
        g_careerSpare = 4;
        g_introTimer = 4.98f;
        Frame();  // 20 ms: exactly 5.0 s, which is not past them
        ASSERT_EQ(g_introTimer, 5.0f);
        EXPECT_EQ(g_screenState, ScreenId::MissionIntro);
        EXPECT_EQ(g_simulator, nullptr);
        Frame();
        EXPECT_EQ(g_screenState, c.screenAfter);
        EXPECT_EQ(g_introTimer, 0);
        EXPECT_EQ(g_simulator != nullptr, c.loads);
        if (c.loads) {
            EXPECT_EQ(g_killTarget, 5 * c.level + 10);
            EXPECT_EQ(g_careerMode, 1);
            EXPECT_EQ(ReadCareerFile(), CareerBytes({7, c.level, 4}));
            UnloadLevel();
        } else {
            EXPECT_TRUE(ReadCareerFile().empty()) << "a finished campaign writes nothing";
        }
    }
}

TEST_F(CampaignRunTest, BelowMissionOneTheIntroWaitsForItsButton) {
    g_screenState = ScreenId::MissionIntro;
    g_levelNumber = 0;
    for (int i = 0; i < 400; ++i) Frame();  // eight seconds
    EXPECT_EQ(g_screenState, ScreenId::MissionIntro);
    EXPECT_GT(g_introTimer, 7.9f);
    ClickAt(700, 540);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    EXPECT_EQ(g_simulator, nullptr);
}

// From the main menu a new campaign at Easy; mission 1 is fought by turning the view with the mouse and
// clicking whenever the sights rest on a monster; the won level saves mission 2, the intro waits its five
// seconds and loads it at Easy.
TEST_F(CampaignRunTest, AWonFirstMissionLeadsThroughTheIntroIntoTheSecond) {
    ClickAt(400, 225);  // " Dreadfall"
    ASSERT_EQ(g_screenState, ScreenId::StoryMenu);
    ClickAt(400, 225);  // " New game"
    ASSERT_EQ(g_screenState, ScreenId::DifficultyMenu);
    ClickAt(400, 225);  // "   Easy"
    ASSERT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_EQ(ReadCareerFile(), CareerBytes({1, 1, 0}));
    ASSERT_EQ(g_killTarget, 15);

    Player& p = g_players[0];
    Monster* target = nullptr;
    int frames = 0;
    bool held = false;
    while (g_screenState == ScreenId::InGame && frames < 15000) {  // five minutes
        ++frames;
        if (frames % 10 == 1 || !target || !(target->health > 0)) target = ChooseTarget(p);
        const bool fire = target && OnTarget(p, *target) && frames % 2 == 0;
        if (fire != held) Send(fire ? WM_LBUTTONDOWN : WM_LBUTTONUP);
        held = fire;
        Frame();
        // The monster drawing is what advances a corpse's timer toward its respawn; it is not in the
        // game frame yet, so the test stands in for it.
        for (int i = 0; i <= g_lastMonsterIndex; ++i)
            if (g_monsters[i].health <= 0) g_monsters[i].deathTimer += 0.005f * g_frameTime;
    }
    std::printf("first mission won after %d frames\n", frames);
    ASSERT_EQ(g_screenState, ScreenId::MissionIntro);
    EXPECT_EQ(g_levelNumber, 2);
    EXPECT_EQ(g_simulator, nullptr);
    EXPECT_EQ(ReadCareerFile(), CareerBytes({1, 2, 0}));

    int introFrames = 0;
    while (g_screenState == ScreenId::MissionIntro && introFrames < 1000) {
        Frame();
        ++introFrames;
    }
    // The level's last frame already drew the intro's first: five seconds are 250 frames of 20 ms, give or
    // take the rounding of the timer's sum.
    EXPECT_NEAR(introFrames, 250, 1);
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_NE(g_simulator, nullptr);
    EXPECT_EQ(g_levelNumber, 2);
    EXPECT_EQ(g_difficulty, Difficulty::Easy);
    EXPECT_EQ(g_careerMode, 1);
    EXPECT_EQ(g_killTarget, 20);
    EXPECT_EQ(ReadCareerFile(), CareerBytes({1, 2, 0}));
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_GT(p.health, 0);
}
