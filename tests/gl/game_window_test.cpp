// The game window made, re-created after Apply and torn down, with real SDL windows and contexts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/seams.h"
#include "render/textures.h"
#include "shell/frame.h"
#include "shell/main_loop.h"
#include "shell/window.h"
#include "state/campaign_state.h"
#include "state/frame_clock.h"
#include "state/frame_state.h"
#include "state/loop_requests.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/message_box_log.h"

namespace {
std::vector<MessageBoxLog::Box>& s_boxes = MessageBoxLog::boxes;

class GameWindowTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();  // the renderer initialisation loads the splash pictures and the TGA table
        fixtureWindow_ = SDL_GL_GetCurrentWindow();
        fixtureContext_ = SDL_GL_GetCurrentContext();
        FakeClock::Install();
        MessageBoxLog::Install();
        g_screenWidth = 800;
        g_screenHeight = 600;
        g_resolutionIndex = ResolutionIndex::Res800x600;
        g_colorBits = 32;
        g_depthBits = 24;
        ASSERT_TRUE(CreateGameWindow("Morvalen", 800, 600, 32, false, 24));
    }
    void TearDown() override {
        if (g_mainWindow || g_renderContext) DestroyGameWindow();
        MessageBoxLog::Remove();
        FakeClock::Remove();
        SDL_GL_MakeCurrent(fixtureWindow_, fixtureContext_);
    }

    static void ExpectClientAndViewport(int width, int height) {
        int w = 0, h = 0;
        ASSERT_NE(g_mainWindow, nullptr);
        SDL_GetWindowSize(g_mainWindow->sdl, &w, &h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], width);
        EXPECT_EQ(viewport[3], height);
    }

    SDL_Window* fixtureWindow_ = nullptr;
    SDL_GLContext fixtureContext_ = nullptr;
};
}  // namespace

TEST_F(GameWindowTest, ApplyMakesANewWindowAtTheNewSizeAndStartsTheLoadingPhaseAgain) {
    ExpectClientAndViewport(800, 600);
    const struct {
        int width, height;
        int32_t index;  // the index saved at exit afterwards
    } cases[] = {{640, 480, ResolutionIndex::Res640x480},
                 {1024, 768, ResolutionIndex::Res1024x768},
                 {700, 500, ResolutionIndex::Res1024x768},
                 {800, 600, ResolutionIndex::Res800x600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        g_screenState = ScreenId::Options;
        g_levelNumber = 5;
        g_loadingPhase = 0;
        g_loadingClock = 9;
        FakeClock::nowMs += 60000;
        MeasureFrameTime();  // the old window's last frame, a minute into its clock
        g_screenWidth = c.width;
        g_screenHeight = c.height;
        g_recreateWindowRequest = 1;
        g_bmpTextures[BmpSlot::Crosshair] = 12345;  // names of the old context
        g_splashTextures[SplashSlot::SplashPicture] = 12345;
        g_skyCubeMap = 12345;

        ASSERT_TRUE(RecreateGameWindow());
        EXPECT_EQ(g_bmpTextures[BmpSlot::Crosshair], 0u) << "the BMP table loads again only after the loading phase";
        EXPECT_NE(g_splashTextures[SplashSlot::SplashPicture], 12345u);
        EXPECT_EQ(g_skyCubeMap, 0u);
        EXPECT_EQ(g_recreateWindowRequest, 0);
        EXPECT_EQ(g_resolutionIndex, c.index);
        EXPECT_EQ(g_loadingPhase, 1);
        EXPECT_EQ(g_loadingClock, 0.0f);
        EXPECT_EQ(g_screenState, ScreenId::MainMenu);
        EXPECT_EQ(g_levelNumber, 1);
        EXPECT_EQ(ReadFrameClockMs(), 0.0f);
        EXPECT_EQ(SDL_GL_GetCurrentContext(), g_renderContext->gl);
        ExpectClientAndViewport(c.width, c.height);

        // The first loading frame on the restarted clock is far from the last reading: capped to 1 ms.
        FakeClock::nowMs += 20;
        RunFrame();
        EXPECT_NEAR(g_loadingClock, 0.001f, 1e-6f);
    }
    EXPECT_TRUE(s_boxes.empty()) << s_boxes[0].text;
}

TEST_F(GameWindowTest, FailedReCreationSaysSoOnceAndLeavesNothingBehind) {
    g_screenWidth = 0;  // no window can be that narrow
    g_screenHeight = 480;
    g_recreateWindowRequest = 1;
    EXPECT_FALSE(RecreateGameWindow());
    EXPECT_EQ(g_resolutionIndex, ResolutionIndex::Res800x600);
    ASSERT_EQ(s_boxes.size(), 1u);  // no release failures from the teardown of the half-made window
    EXPECT_EQ(s_boxes[0].text, "Window Creation Error.");
    EXPECT_EQ(s_boxes[0].caption, "ERROR");
    EXPECT_EQ(s_boxes[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(g_mainWindow, nullptr);
    EXPECT_EQ(g_deviceContext, nullptr);
    EXPECT_EQ(g_renderContext, nullptr);
    EXPECT_EQ(g_appInstance, nullptr);
    EXPECT_EQ(CurrentWindow(), nullptr);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
}
