#pragma once
// The game's frame function in a GL test: run from the baked game folder with the injected clock and the
// cursor held in memory at (320, 240), the point the mouse look measures from. TearDown unloads the level
// a test started.
#include "tests/support/gl_fixture.h"

class GameFramesTest : public GlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the given length; 0 ms holds the world still.
    static void Frames(int count, int ms = 20);
    // The last frame of the loading phase: it loads the texture tables and the shared models.
    static void FinishLoading();
};
