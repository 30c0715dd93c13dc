// The mouse on the menus and in game, through the window procedure: hit rectangles read at the cursor the
// last menu frame mapped, the hover passes, every item's action, the options rows and the two game buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audio/global_sounds.h"
#include "audio/menu_music.h"
#include "frontend/menu_mouse.h"
#include "frontend/menu_screen.h"
#include "frontend/menu_state.h"
#include "frontend/mission_intro.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "render/ms3d_model.h"
#include "shell/window.h"
#include "state/campaign_state.h"
#include "state/loop_requests.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"
#include "tests/support/career_file.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/menu_pointer.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {
const int kNone = -1;

class MenuMouseTest : public AlTest {
protected:
    void SetUp() override {
        AlTest::SetUp();
        ASSERT_TRUE(WriteTestWav(Path("tone.wav"), 1, 16, 22050, 44100));  // two seconds: still playing when asked
        for (SoundEffect* e : Sounds()) e->Load(Path("tone.wav").c_str(), false);
        ASSERT_TRUE(WriteTestOgg(Path("music.ogg"), 2, 44100, 44100 * 3));
        ASSERT_TRUE(g_menuMusic.Open(Path("music.ogg"), true, true));
        dir_ = std::make_unique<LevelGameDir>();
        GameSrand(11);
        g_resolutionIndex = ResolutionIndex::Res800x600;
        ResetFrontEndGlobals();
    }
    void TearDown() override {
        if (g_simulator) UnloadLevel();
        dir_.reset();
        g_menuMusic.Close();
        for (SoundEffect* e : Sounds()) e->Release();
        ResetFrontEndGlobals();
        AlTest::TearDown();
    }

    static std::vector<SoundEffect*> Sounds() { return {&g_menuClickSound, &g_menuHoverSound, &g_weaponChangeSound}; }
    static void StopSounds() {
        for (SoundEffect* e : Sounds()) e->Stop();
    }

    static void Send(UINT message) { HandleWindowMessage(nullptr, message, 0, 0); }

    std::unique_ptr<LevelGameDir> dir_;
};
}  // namespace

TEST_F(MenuMouseTest, HoverHitsOnlyStrictlyInsideEachItemsRectangle) {
    const struct {
        int32_t screen;
        int x, y;
        int slot;
    } cases[] = {
        {ScreenId::MainMenu, 301, 225, 0},     {ScreenId::MainMenu, 300, 225, kNone},
        {ScreenId::MainMenu, 491, 225, 0},     {ScreenId::MainMenu, 492, 225, kNone},
        {ScreenId::MainMenu, 400, 203, 0},     {ScreenId::MainMenu, 400, 202, kNone},
        {ScreenId::MainMenu, 400, 249, 0},     {ScreenId::MainMenu, 400, 250, kNone},
        {ScreenId::MainMenu, 400, 253, kNone}, {ScreenId::MainMenu, 400, 256, 1},
        {ScreenId::MainMenu, 400, 332, 2},     {ScreenId::MainMenu, 400, 408, 3},
        {ScreenId::MainMenu, 400, 438, kNone}, {ScreenId::StoryMenu, 400, 355, 2},
        {ScreenId::StoryMenu, 400, 385, kNone}, {ScreenId::DifficultyMenu, 400, 362, 3},
        {ScreenId::QuitQuestion, 400, 385, 3}, {ScreenId::QuitQuestion, 400, 461, 4},
        {ScreenId::QuitQuestion, 400, 225, kNone}, {ScreenId::Pause, 400, 385, 0},
        {ScreenId::Pause, 400, 415, 1},        {ScreenId::Pause, 400, 225, kNone},
        {ScreenId::Options, 151, 483, 0},      {ScreenId::Options, 150, 500, kNone},
        {ScreenId::Options, 341, 529, 0},      {ScreenId::Options, 342, 500, kNone},
        {ScreenId::Options, 451, 483, 1},      {ScreenId::Options, 641, 500, 1},
        {ScreenId::Options, 642, 500, kNone},  {ScreenId::Options, 375, 190, kNone},
        {ScreenId::MissionIntro, 631, 511, 0}, {ScreenId::MissionIntro, 779, 579, 0},
        {ScreenId::MissionIntro, 630, 540, kNone}, {ScreenId::MissionIntro, 700, 580, kNone},
        {ScreenId::InGame, 400, 225, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " at " << c.x << "," << c.y);
        ResetMenuHover();
        g_screenState = c.screen;
        PointMenuAt(c.x, c.y);
        Send(WM_MOUSEMOVE);
        std::string expected = "00000";
        if (c.slot != kNone) expected[c.slot] = '1';
        EXPECT_EQ(HoverFlags(), expected);
        for (int i = 5; i < kMenuHoverSlots; ++i) EXPECT_EQ(g_menuHover[i], 0);
    }
}

TEST_F(MenuMouseTest, HitTestsReadTheCursorOfTheLastMenuFrameNotTheMessage) {
    g_screenState = ScreenId::MainMenu;
    PointMenuAt(400, 225);                 // the frame saw the story item
    SetVirtualCursor(true, 400, 385);  // the pointer has moved on since, no frame yet
    HandleWindowMessage(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(400, 385));
    EXPECT_EQ(HoverFlags(), "10000");
    ReadMenuCursor();
    Send(WM_MOUSEMOVE);
    EXPECT_EQ(HoverFlags(), "00010");
}

TEST_F(MenuMouseTest, CursorMapsByTheResolutionIndexTruncatingTowardZero) {
    const struct {
        int32_t index;
        int x, y;
        int32_t mappedX, mappedY;
    } cases[] = {
        {ResolutionIndex::Res640x480, 639, 479, 798, 598}, {ResolutionIndex::Res640x480, 1, 3, 1, 3},
        {ResolutionIndex::Res640x480, 0, 0, 0, 0},         {ResolutionIndex::Res800x600, 123, 456, 123, 456},
        {ResolutionIndex::Res1024x768, 1023, 767, 767, 575}, {ResolutionIndex::Res1024x768, 3, 5, 2, 3},
        {3, 100, 100, 2, 3},  // another index keeps the last position
        {-1, 7, 7, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " at " << c.x << "," << c.y);
        g_resolutionIndex = c.index;
        PointMenuAt(c.x, c.y);
        EXPECT_EQ(g_cursorScreenPos.x, c.x);
        EXPECT_EQ(g_cursorScreenPos.y, c.y);
        EXPECT_EQ(g_cursorX, c.mappedX);
        EXPECT_EQ(g_cursorY, c.mappedY);
    }
}

TEST_F(MenuMouseTest, FirstHitScreensStopAtTheFirstItemOthersTestThemAll) {
    // The main menu ends its pass at the first hit: a jump from the fourth item onto the first leaves both.
    g_screenState = ScreenId::MainMenu;
    for (const auto& step : {std::pair<int, const char*>{385, "00010"}, {225, "10010"}, {385, "00010"},
                             {225, "10010"}, {100, "00000"}}) {
        PointMenuAt(400, step.first);
        Send(WM_MOUSEMOVE);
        EXPECT_EQ(HoverFlags(), step.second) << "at y " << step.first;
    }
    // The story menu tests every item: the third clears at once.
    ResetMenuHover();
    g_screenState = ScreenId::StoryMenu;
    for (const auto& step : {std::pair<int, const char*>{332, "00100"}, {225, "10000"}}) {
        PointMenuAt(400, step.first);
        Send(WM_MOUSEMOVE);
        EXPECT_EQ(HoverFlags(), step.second) << "at y " << step.first;
    }
}

TEST_F(MenuMouseTest, HoverSoundPlaysWhenAFlagRisesAndOnlyWithSoundOn) {
    g_screenState = ScreenId::DifficultyMenu;
    const struct {
        uint8_t sound;
        int y;
        bool plays;
    } steps[] = {
        {1, 225, true},   // onto Easy
        {1, 230, false},  // still on it
        {1, 280, true},   // onto Normal
        {1, 100, false},  // off every item
        {0, 225, false},  // sound off: the flag rises in silence
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.y);
        StopSounds();
        g_soundEnabled = s.sound;
        PointMenuAt(400, s.y);
        Send(WM_MOUSEMOVE);
        EXPECT_EQ(SourcePlaying(g_menuHoverSound.source), s.plays);
    }
    EXPECT_EQ(HoverFlags(), "10000");
}

// Every item of the screens the menus reach, and clicks that hit nothing. Before each click every hover
// flag is set and the fade half done: an item that answers with the click clears them and restarts the fade.
TEST_F(MenuMouseTest, EachItemActsAndAnswersWithTheClick) {
    struct Case {
        const char* what;
        int32_t screen;
        int x, y;
        void (*before)();
        int32_t screenAfter;
        bool answered;
        void (*check)();
    };
    const Case cases[] = {
        {"main: story", ScreenId::MainMenu, 400, 225, nullptr, ScreenId::StoryMenu, true,
         [] { EXPECT_EQ(g_careerMode, 1); }},
        {"main: quick fight", ScreenId::MainMenu, 400, 280,
         [] {
             g_careerMode = 1;  // the story menu was opened before
             g_gameMode = GameMode::Host;  // a LAN screen left the mode behind
             g_levelNumber = 6;
             g_difficulty = Difficulty::Nightmare;
         },
         ScreenId::InGame, true,
         [] {
             EXPECT_EQ(g_careerMode, 0);
             EXPECT_EQ(g_gameMode, GameMode::SinglePlayer);
             EXPECT_EQ(g_killTarget, 500);
             EXPECT_EQ(g_levelNumber, 6);
             EXPECT_EQ(g_difficulty, Difficulty::Nightmare);
             EXPECT_NE(g_simulator, nullptr);
             EXPECT_GT(g_mapModel->vertexCount, 0);
             EXPECT_EQ(g_playerStartPos.x, -70);
             EXPECT_EQ(g_playerStartPos.y, 3);
             EXPECT_EQ(g_playerStartPos.z, -107);
             EXPECT_EQ(g_playerStartDir.x, 1);
             EXPECT_TRUE(ReadCareerFile().empty());
         }},
        {"main: options", ScreenId::MainMenu, 400, 332, nullptr, ScreenId::Options, true, nullptr},
        {"main: quit", ScreenId::MainMenu, 400, 385, nullptr, ScreenId::QuitQuestion, true, nullptr},
        {"main: on an edge", ScreenId::MainMenu, 300, 225, nullptr, ScreenId::MainMenu, false, nullptr},
        {"main: between items", ScreenId::MainMenu, 400, 252, nullptr, ScreenId::MainMenu, false, nullptr},
        {"quit: no", ScreenId::QuitQuestion, 400, 385, nullptr, ScreenId::MainMenu, true,
         [] { EXPECT_EQ(g_quitRequest, 0); }},
        {"quit: yes", ScreenId::QuitQuestion, 400, 438, nullptr, ScreenId::QuitQuestion, true,
         [] { EXPECT_EQ(g_quitRequest, 1); }},
        {"pause: continue", ScreenId::Pause, 400, 385, nullptr, ScreenId::InGame, true, nullptr},
        {"pause: exit", ScreenId::Pause, 400, 438, [] { LoadLevel(2); }, ScreenId::MainMenu, true,
         [] {
             EXPECT_EQ(g_simulator, nullptr);
             EXPECT_EQ(g_mapModel->vertexCount, 0);
         }},
        {"story: new game", ScreenId::StoryMenu, 400, 225, nullptr, ScreenId::DifficultyMenu, true, nullptr},
        {"story: continue", ScreenId::StoryMenu, 400, 280,
         [] {
             ASSERT_TRUE(WriteCareerFile(CareerBytes({7, 4, 33})));
             g_gameMode = GameMode::Client;
         },
         ScreenId::MissionIntro, true,
         [] {
             EXPECT_EQ(g_difficulty, Difficulty::Nightmare);
             EXPECT_EQ(g_levelNumber, 4);
             EXPECT_EQ(g_careerSpare, 33);
             EXPECT_EQ(g_gameMode, GameMode::SinglePlayer);
             EXPECT_EQ(g_simulator, nullptr) << "the intro loads the mission";
         }},
        {"story: continue without a campaign file", ScreenId::StoryMenu, 400, 280, nullptr, ScreenId::MissionIntro,
         true,
         [] {
             EXPECT_EQ(g_difficulty, Difficulty::Normal);
             EXPECT_EQ(g_levelNumber, 1);
         }},
        {"story: back", ScreenId::StoryMenu, 400, 332, nullptr, ScreenId::MainMenu, true, nullptr},
        {"difficulty: back", ScreenId::DifficultyMenu, 400, 385, nullptr, ScreenId::StoryMenu, true, nullptr},
        {"options: back", ScreenId::Options, 200, 500, nullptr, ScreenId::MainMenu, true,
         [] { EXPECT_EQ(g_recreateWindowRequest, 0); }},
        {"options: apply", ScreenId::Options, 500, 500, nullptr, ScreenId::Options, true,
         [] { EXPECT_EQ(g_recreateWindowRequest, 1); }},
        {"intro: next fight", ScreenId::MissionIntro, 700, 540,
         [] {
             g_careerMode = 1;  // as the story menu or the won level left it
             g_levelNumber = 2;
             g_difficulty = Difficulty::Normal;
             g_careerSpare = 8;
             g_introTimer = 3;
         },
         ScreenId::InGame, true,
         [] {
             EXPECT_EQ(g_careerMode, 1);
             EXPECT_EQ(g_introTimer, 0);
             EXPECT_EQ(g_killTarget, 20);
             EXPECT_NE(g_simulator, nullptr);
             EXPECT_EQ(ReadCareerFile(), CareerBytes({3, 2, 8}));
         }},
        {"intro: next fight after the last mission", ScreenId::MissionIntro, 700, 540,
         [] {
             g_levelNumber = 9;
             g_introTimer = 3;
         },
         ScreenId::MainMenu, true,
         [] {
             EXPECT_EQ(g_introTimer, 0);
             EXPECT_EQ(g_simulator, nullptr);
             EXPECT_TRUE(ReadCareerFile().empty());
         }},
        {"intro: next fight with no mission", ScreenId::MissionIntro, 700, 540, [] { g_levelNumber = 0; },
         ScreenId::MainMenu, true,
         [] {
             EXPECT_EQ(g_simulator, nullptr);
             EXPECT_TRUE(ReadCareerFile().empty());
         }},
        {"in game: fire", ScreenId::InGame, 400, 225, [] { g_players[0].health = 50; }, ScreenId::InGame, false,
         [] { EXPECT_EQ(g_fireButton, 1); }},
        {"in game: dead", ScreenId::InGame, 400, 225, [] { g_players[0].health = 0; }, ScreenId::InGame, false,
         [] { EXPECT_EQ(g_fireButton, 0); }},
        {"menu: no fire", ScreenId::MainMenu, 100, 100, [] { g_players[0].health = 50; }, ScreenId::MainMenu,
         false, [] { EXPECT_EQ(g_fireButton, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("base/career.inf");
        g_screenState = c.screen;
        PointMenuAt(c.x, c.y);
        if (c.before) c.before();
        for (uint8_t& flag : g_menuHover) flag = 1;
        g_menuFadeClock = 0.5f;
        StopSounds();
        Send(WM_LBUTTONDOWN);
        EXPECT_EQ(g_screenState, c.screenAfter);
        EXPECT_EQ(SourcePlaying(g_menuClickSound.source), c.answered);
        EXPECT_EQ(HoverFlags(), c.answered ? "00000" : "11111");
        EXPECT_EQ(g_menuFadeClock, c.answered ? 0.0f : 0.5f);
        if (c.check) c.check();
        if (g_simulator) UnloadLevel();
        g_careerMode = 0;
        g_gameMode = GameMode::SinglePlayer;
        g_quitRequest = 0;
        g_recreateWindowRequest = 0;
        g_fireButton = 0;
    }
}

TEST_F(MenuMouseTest, ANewCampaignStartsMissionOneAtTheChosenDifficultyAndSavesIt) {
    const struct {
        int y;
        int32_t difficulty;
    } cases[] = {{225, Difficulty::Easy}, {280, Difficulty::Normal}, {332, Difficulty::Nightmare}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        std::remove("base/career.inf");
        g_screenState = ScreenId::DifficultyMenu;
        g_careerMode = 1;  // as the story menu left it
        g_gameMode = GameMode::Host;
        g_levelNumber = 5;
        g_careerSpare = 0x55;  // as a campaign file read earlier in the run left it
        StopSounds();
        PointMenuAt(400, c.y);
        Send(WM_LBUTTONDOWN);
        EXPECT_EQ(g_screenState, ScreenId::InGame);
        EXPECT_EQ(g_gameMode, GameMode::SinglePlayer);
        EXPECT_EQ(g_difficulty, c.difficulty);
        EXPECT_EQ(g_levelNumber, 1);
        EXPECT_EQ(g_careerMode, 1);
        EXPECT_EQ(g_killTarget, 15);
        EXPECT_NE(g_simulator, nullptr);
        EXPECT_TRUE(SourcePlaying(g_menuClickSound.source));
        EXPECT_EQ(ReadCareerFile(), CareerBytes({c.difficulty, 1, 0x55}));
        UnloadLevel();
    }
}

TEST_F(MenuMouseTest, OptionRowsCycleTheirValuesWithoutLeavingTheScreen) {
    struct Case {
        const char* what;
        int x, y;
        void (*before)();
        void (*check)();
        bool hoverSound;
    };
    const Case cases[] = {
        {"resolution from 640", 375, 190, [] { g_screenWidth = 640, g_screenHeight = 480; },
         [] { EXPECT_EQ(g_screenWidth * 10000 + g_screenHeight, 8000600); }, true},
        {"resolution from 800", 375, 190, [] { g_screenWidth = 800, g_screenHeight = 600; },
         [] { EXPECT_EQ(g_screenWidth * 10000 + g_screenHeight, 10240768); }, true},
        {"resolution from 1024", 375, 190, [] { g_screenWidth = 1024, g_screenHeight = 768; },
         [] { EXPECT_EQ(g_screenWidth * 10000 + g_screenHeight, 6400480); }, true},
        {"resolution from 700", 375, 190, [] { g_screenWidth = 700, g_screenHeight = 500; },
         [] { EXPECT_EQ(g_screenWidth * 10000 + g_screenHeight, 7000500); }, true},
        {"colour from 16", 375, 230, [] { g_colorBits = 16; }, [] { EXPECT_EQ(g_colorBits, 32); }, true},
        {"colour from 32", 375, 230, [] { g_colorBits = 32; }, [] { EXPECT_EQ(g_colorBits, 16); }, true},
        {"colour from 24", 375, 230, [] { g_colorBits = 24; }, [] { EXPECT_EQ(g_colorBits, 24); }, true},
        {"depth from 16", 375, 270, [] { g_depthBits = 16; }, [] { EXPECT_EQ(g_depthBits, 24); }, true},
        {"depth from 24", 375, 270, [] { g_depthBits = 24; }, [] { EXPECT_EQ(g_depthBits, 16); }, true},
        {"depth from 32", 375, 270, [] { g_depthBits = 32; }, [] { EXPECT_EQ(g_depthBits, 32); }, true},
        {"sound off", 650, 190, [] { g_soundEnabled = 1; }, [] { EXPECT_EQ(g_soundEnabled, 0); }, false},
        {"sound on", 650, 190, [] { g_soundEnabled = 0; }, [] { EXPECT_EQ(g_soundEnabled, 1); }, false},
        {"music off", 650, 230,
         [] {
             g_musicEnabled = 1;
             g_menuMusic.Play();
             g_musicFade = 0.7f;
         },
         [] {
             EXPECT_EQ(g_musicEnabled, 0);
             EXPECT_NE(SourceInt(g_menuMusic.source, AL_SOURCE_STATE), AL_PLAYING);
             EXPECT_EQ(g_musicFade, 0.7f);
         },
         false},
        {"music on", 650, 230,
         [] {
             g_musicEnabled = 0;
             g_menuMusic.Rewind();
             g_musicFade = 0.7f;
         },
         [] {
             EXPECT_EQ(g_musicEnabled, 1);
             EXPECT_EQ(SourceInt(g_menuMusic.source, AL_SOURCE_STATE), AL_PLAYING);
             EXPECT_EQ(g_musicFade, -1.5f);
         },
         false},
        {"on the resolution row's edge", 325, 190, [] { g_screenWidth = 640, g_screenHeight = 480; },
         [] { EXPECT_EQ(g_screenWidth, 640); }, false},
    };
    for (uint8_t sound : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", sound " << int(sound));
            g_screenState = ScreenId::Options;
            g_soundEnabled = sound;
            c.before();
            PointMenuAt(c.x, c.y);
            g_menuHover[0] = 1;
            g_menuFadeClock = 0.5f;
            StopSounds();
            Send(WM_LBUTTONDOWN);
            c.check();
            EXPECT_EQ(g_screenState, ScreenId::Options);
            EXPECT_EQ(SourcePlaying(g_menuHoverSound.source), c.hoverSound && sound == 1);
            EXPECT_FALSE(SourcePlaying(g_menuClickSound.source));
            EXPECT_EQ(HoverFlags(), "10000");
            EXPECT_EQ(g_menuFadeClock, 0.5f);
        }
    }
}

TEST_F(MenuMouseTest, GameButtonsFireAndSwitchWeaponsOnlyInGame) {
    struct Case {
        const char* what;
        UINT message;
        int32_t screen, mode;
        float health, raise;
        int32_t weapon;
        std::vector<int32_t> ammo;
        float raiseAfter;
        int32_t weaponAfter;
        bool changeSound;
        uint8_t fireAfter;  // the fire button was held before
    };
    const Case cases[] = {
        {"raised: next with ammunition", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 50, 1.0f, 0,
         {10, 0, 5, 0}, -1.0f, 2, true, 1},
        {"raised on the last: back to the first, even empty", WM_RBUTTONDOWN, ScreenId::InGame,
         GameMode::SinglePlayer, 50, 1.0f, 3, {0, 5, 5, 5}, -1.0f, 0, true, 1},
        {"raised, nothing further: the first", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 50, 0.95f,
         1, {0, 5, 0, 0}, -1.0f, 0, true, 1},
        {"lowering: restarts and searches", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 50, -0.7f, 1,
         {5, 5, 0, 5}, -0.4f, 3, true, 1},
        {"raising: only the sound", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 50, 0.9f, 1,
         {5, 5, 5, 5}, 0.9f, 1, true, 1},
        {"raising from 0: only the sound", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 50, 0.0f, 1,
         {5, 5, 5, 5}, 0.0f, 1, true, 1},
        {"dead", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::SinglePlayer, 0, 1.0f, 0, {5, 5, 5, 5}, 1.0f, 0, false,
         1},
        {"LAN host", WM_RBUTTONDOWN, ScreenId::InGame, GameMode::Host, 50, 1.0f, 2, {5, 5, 5, 5}, 1.0f, 2, false, 1},
        {"on a menu", WM_RBUTTONDOWN, ScreenId::Pause, GameMode::SinglePlayer, 50, 1.0f, 0, {5, 5, 5, 5}, 1.0f, 0,
         false, 1},
        {"release in game", WM_LBUTTONUP, ScreenId::InGame, GameMode::SinglePlayer, 50, 1.0f, 0, {5, 5, 5, 5}, 1.0f,
         0, false, 0},
        {"release on a menu", WM_LBUTTONUP, ScreenId::Pause, GameMode::SinglePlayer, 50, 1.0f, 0, {5, 5, 5, 5},
         1.0f, 0, false, 1},
        {"right button up", WM_RBUTTONUP, ScreenId::InGame, GameMode::SinglePlayer, 50, 1.0f, 0, {5, 5, 5, 5}, 1.0f,
         0, false, 1},
    };
    for (uint8_t sound : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", sound " << int(sound));
            Player& p = g_players[0];
            g_screenState = c.screen;
            g_gameMode = c.mode;
            g_soundEnabled = sound;
            p.health = c.health;
            p.weaponRaise = c.raise;
            p.weapon = c.weapon;
            for (int i = 0; i < 10; ++i) p.ammo[i] = i < int(c.ammo.size()) ? c.ammo[i] : 0;
            g_fireButton = 1;
            StopSounds();
            Send(c.message);
            EXPECT_EQ(p.weaponRaise, c.raiseAfter);
            EXPECT_EQ(p.weapon, c.weaponAfter);
            EXPECT_EQ(SourcePlaying(g_weaponChangeSound.source), c.changeSound && sound == 1);
            EXPECT_EQ(g_fireButton, c.fireAfter);
        }
    }
}
