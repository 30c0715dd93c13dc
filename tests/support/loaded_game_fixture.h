#pragma once
// The game as its loading phase leaves it, in a scratch copy of the baked tree, with an injected clock
// and a virtual cursor: tests run frames as the message loop would.
#include "tests/support/gl_fixture.h"
#include "tests/support/linked_game_dir.h"

class LoadedGameTest : public GlTest {
protected:
    void SetUp() override;  // ends with the last loading frame run
    void TearDown() override;

    // One frame of 20 ms.
    static void Frame();

    // The campaign file the game writes stays in the scratch folder.
    LinkedGameDir dir_;
};
