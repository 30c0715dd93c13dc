// Frame timing and the loading phase, driven by an injected millisecond counter.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/seams.h"
#include "shell/frame.h"
#include "state/frame_clock.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/gl_fixture.h"

namespace {
class FrameTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        FakeClock::Install();
        FakeClock::nowMs = 0;
        InitFrameClock();
        MeasureFrameTime();  // settle the previous readings
    }
    void TearDown() override { FakeClock::Remove(); }

    static void Advance(int64_t ms) { FakeClock::nowMs += ms; }
};
}  // namespace

TEST_F(FrameTest, FrameTimeIsInHundredthsAndSlowFramesCountAsOneMillisecond) {
    const struct {
        int64_t ms;
        float frameTime;
    } cases[] = {{10, 1.0f}, {49, 4.9f}, {50, 0.1f}, {51, 0.1f}, {200, 0.1f}, {0, 0.0f}};
    for (const auto& c : cases) {
        Advance(c.ms);
        MeasureFrameTime();
        EXPECT_NEAR(g_frameTime, c.frameTime, 1e-4f) << c.ms << " ms";
    }
}

TEST_F(FrameTest, TwoEqualReadingsDoNotDivideByZero) {
    MeasureFrameTime();
    EXPECT_TRUE(std::isfinite(g_framesPerSecond));
    Advance(20);
    MeasureFrameTime();
    EXPECT_NEAR(g_framesPerSecond, 50.0f, 0.01f);
}

TEST_F(FrameTest, FirstFrameAfterAClockRestartIsPositive) {
    Advance(60000);  // a minute of play before the restart
    MeasureFrameTime();
    FakeClock::nowMs = 100000;
    InitFrameClock();  // the window was re-created: readings start again at 0
    Advance(30);
    MeasureFrameTime();
    EXPECT_GT(g_frameTime, 0.0f);
    EXPECT_LT(g_frameTime, 5.0f);
}

TEST_F(FrameTest, FrameTimesStayExactAfterManyHours) {
    FakeClock::nowMs = int64_t(30) * 3600 * 1000 + 3;  // thirty hours since the window was made
    MeasureFrameTime();
    for (int64_t ms : {10, 13, 7}) {
        Advance(ms);
        MeasureFrameTime();
        EXPECT_NEAR(g_frameTime, ms / 10.0f, 1e-3f) << ms << " ms";
    }
}

TEST_F(FrameTest, LoadingPhaseEndsInTheFirstFramePastEightSecondsAndAddsNoElapsedTime) {
    EnterGameDir();  // the end of the phase loads the textures and the shared models
    g_loadingPhase = 1;
    g_loadingClock = 0;
    float elapsed = g_elapsedSeconds;
    // 40 ms frames: 0.04 s of loading each; the 200th frame reaches 8.0 exactly, which is not past it.
    int frames = 0;
    while (g_loadingPhase == 1 && frames < 1000) {
        Advance(40);
        RunFrame();
        ++frames;
        if (frames == 175) {
            EXPECT_NEAR(g_loadingClock, 7.0f, 0.01f);
        }
    }
    EXPECT_EQ(frames, 201);
    EXPECT_EQ(g_elapsedSeconds, elapsed);

    g_screenState = ScreenId::MainMenu;
    Advance(40);
    RunFrame();
    EXPECT_NEAR(g_elapsedSeconds - elapsed, 0.04f, 1e-4f);
}

TEST_F(FrameTest, SlowMachinesLoadInSlowMotion) {
    g_loadingPhase = 1;
    g_loadingClock = 0;
    for (int i = 0; i < 100; ++i) {
        Advance(60);
        RunFrame();
    }
    EXPECT_NEAR(g_loadingClock, 0.1f, 1e-4f);  // each 60 ms frame adds 0.001 s
    EXPECT_EQ(g_loadingPhase, 1);
}
