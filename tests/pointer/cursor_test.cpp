// The pointer the menus and the mouse look read, moved the way absolute pointer devices move it.
#include <gtest/gtest.h>

#include "platform/win32.h"
#include "state/settings_state.h"
#include "tests/support/game_window_scope.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/absolute_pointer.h"

namespace {
class CursorTest : public GlTest {};

// A tablet, a touch screen or a remote desktop places the pointer without any relative motion: here
// another client of the X server puts it at absolute places, as xdotool's mousemove does.
TEST_F(CursorTest, GetCursorPosFollowsAbsoluteMovesAndWarps) {
    EnterGameDir();
    GameWindowScope window(ResolutionIndex::Res800x600);
    ASSERT_TRUE(window.made);
    AbsolutePointer pointer;
    ASSERT_TRUE(pointer.connected());

    const POINT places[] = {{100, 100}, {400, 385}, {400, 438}, {0, 0}, {799, 599}, {1000, 20}};
    for (const POINT& place : places) {
        pointer.MoveTo(place.x, place.y);
        POINT read{-1, -1};
        ASSERT_TRUE(GetCursorPos(&read));
        EXPECT_EQ(read.x, place.x) << "moved to " << place.x << "," << place.y;
        EXPECT_EQ(read.y, place.y) << "moved to " << place.x << "," << place.y;
    }

    // The mouse look's warp back to the middle is seen at once, before any event is read.
    ASSERT_TRUE(SetCursorPos(400, 300));
    POINT middle{-1, -1};
    ASSERT_TRUE(GetCursorPos(&middle));
    EXPECT_EQ(middle.x, 400);
    EXPECT_EQ(middle.y, 300);
}
}  // namespace
