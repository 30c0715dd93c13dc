#include "tests/support/game_frames_fixture.h"

#include "platform/seams.h"
#include "shell/frame.h"
#include "state/frame_state.h"
#include "tests/support/fake_clock.h"
#include "world/level.h"

void GameFramesTest::SetUp() {
    GlTest::SetUp();
    EnterGameDir();
    FakeClock::Install();
    SetVirtualCursor(true, 320, 240);
}

void GameFramesTest::TearDown() {
    UnloadLevel();
    SetVirtualCursor(false);
    FakeClock::Remove();
}

void GameFramesTest::Frames(int count, int ms) {
    for (int i = 0; i < count; ++i) {
        FakeClock::nowMs += ms;
        RunFrame();
    }
}

void GameFramesTest::FinishLoading() {
    g_loadingPhase = 1;
    g_loadingClock = 8.05f;
    Frames(1);
}
