#include <gtest/gtest.h>

#include <cstring>

#include "shell/main_loop.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/screen_state.h"
#include "state/tone_state.h"

namespace {
class GlobalKeys : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(g_keys, 0, sizeof g_keys);
        g_keyLatch = 0;
        g_showDebugOverlay = 0;
        g_screenState = ScreenId::InGame;
        g_frameTime = 2.0f;
        g_hdrIntensity = 0.23f;
        g_hdrGamma = 1.4f;
    }
};
}  // namespace

TEST_F(GlobalKeys, EscapePausesOnlyInGame) {
    g_keys[VK_ESCAPE] = 1;
    HandleGlobalKeys();
    EXPECT_EQ(g_screenState, ScreenId::Pause);
    for (int screen : {ScreenId::MainMenu, ScreenId::Options, ScreenId::MissionIntro, ScreenId::QuitQuestion}) {
        g_screenState = screen;
        HandleGlobalKeys();
        EXPECT_EQ(g_screenState, screen);
    }
}

TEST_F(GlobalKeys, ToneKeysActWhileHeldOnAnyScreen) {
    g_screenState = ScreenId::MainMenu;
    g_keys['T'] = 1;
    g_keys['G'] = 1;
    HandleGlobalKeys();
    HandleGlobalKeys();
    EXPECT_FLOAT_EQ(g_hdrIntensity, 0.23f + 2 * 0.002f);
    EXPECT_FLOAT_EQ(g_hdrGamma, 1.4f - 2 * 0.002f);
    g_keys['T'] = 0;
    g_keys['R'] = 1;
    g_keys['H'] = 1;
    g_keys['G'] = 0;
    HandleGlobalKeys();
    EXPECT_FLOAT_EQ(g_hdrIntensity, 0.23f + 0.002f);
    EXPECT_FLOAT_EQ(g_hdrGamma, 1.4f - 0.002f);
}

TEST_F(GlobalKeys, HeldF1TogglesOnceUntilEveryLatchKeyIsReleased) {
    g_keys[VK_F1] = 1;
    for (int pass = 0; pass < 5; ++pass) HandleGlobalKeys();
    EXPECT_EQ(g_showDebugOverlay, 1);
    EXPECT_EQ(g_keyLatch, 1);

    // Releasing F1 while R (a tone key and a latch key) is held keeps the latch.
    g_keys[VK_F1] = 0;
    g_keys['R'] = 1;
    HandleGlobalKeys();
    EXPECT_EQ(g_keyLatch, 1);
    g_keys[VK_F1] = 1;
    HandleGlobalKeys();
    EXPECT_EQ(g_showDebugOverlay, 1);

    g_keys[VK_F1] = 0;
    g_keys['R'] = 0;
    HandleGlobalKeys();
    EXPECT_EQ(g_keyLatch, 0);
    g_keys[VK_F1] = 1;
    HandleGlobalKeys();
    EXPECT_EQ(g_showDebugOverlay, 0);
}

TEST_F(GlobalKeys, F1OutsideTheGameDoesNothingButKeysOtherThanLatchKeysFreeTheLatch) {
    g_screenState = ScreenId::MainMenu;
    g_keys[VK_F1] = 1;
    HandleGlobalKeys();
    EXPECT_EQ(g_showDebugOverlay, 0);
    EXPECT_EQ(g_keyLatch, 0);

    g_keyLatch = 1;
    g_keys[VK_F1] = 0;
    g_keys['W'] = 1;  // not one of the eighteen
    HandleGlobalKeys();
    EXPECT_EQ(g_keyLatch, 0);
}
