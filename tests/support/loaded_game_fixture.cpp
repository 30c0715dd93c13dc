#include "tests/support/loaded_game_fixture.h"

#include "frontend/campaign.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "render/renderer.h"
#include "shell/frame.h"
#include "state/frame_state.h"
#include "tests/support/fake_clock.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/level_physics.h"

void LoadedGameTest::SetUp() {
    GlTest::SetUp();
    FakeClock::Install();
    SetVirtualCursor(true, 320, 240);
    ASSERT_EQ(InitRenderer(), 1);  // as the window creation does: the programs, targets and frame clock
    GameSrand(7);
    g_saveCareerHook = SaveCareer;  // as the game's start-up installs it
    // The last loading frame loads the tables and the shared models.
    g_loadingPhase = 1;
    g_loadingClock = 8.05f;
    Frame();
    ASSERT_EQ(g_loadingPhase, 0);
}

void LoadedGameTest::TearDown() {
    if (g_simulator) UnloadLevel();
    FakeClock::Remove();
    SetVirtualCursor(false);
}

void LoadedGameTest::Frame() {
    FakeClock::nowMs += 20;
    RunFrame();
}
