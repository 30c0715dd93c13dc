// The mouse buttons the window procedure gets, pressed on the X server as a real device presses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/internal.h"
#include "platform/win32.h"
#include "shell/window.h"
#include "state/settings_state.h"
#include "tests/support/absolute_pointer.h"
#include "tests/support/game_window_scope.h"
#include "tests/support/gl_fixture.h"

namespace {
class ButtonsTest : public GlTest {
protected:
    // The pointer onto the game window, and a tenth of a second of frames that take its arrival (enter, focus).
    void PointAtWindow() {
        int x = 0, y = 0;
        SDL_GetWindowPosition(g_mainWindow->sdl, &x, &y);
        pointer_.MoveTo(x + 400, y + 385);
        ButtonMessages(SIZE_MAX, 100);
    }
    // The button messages that arrive within `withinMs`, up to `count` of them; the rest are read and dropped.
    static std::vector<UINT> ButtonMessages(size_t count, Uint32 withinMs = 2000) {
        std::vector<UINT> seen;
        const Uint32 end = SDL_GetTicks() + withinMs;
        while (seen.size() < count && SDL_GetTicks() < end) {
            MSG msg;
            if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                SDL_Delay(5);
                continue;
            }
            if (msg.message >= WM_LBUTTONDOWN && msg.message <= WM_RBUTTONUP) seen.push_back(msg.message);
        }
        return seen;
    }

    AbsolutePointer pointer_;
};

// Apply re-creates the window on the press. A button let go while no window is there reaches none; the
// next click on the new window must still arrive whole, press and release, or the menu misses it.
TEST_F(ButtonsTest, AClickOnTheNewWindowArrivesWholeAfterTheButtonWasLetGoBetweenTheWindows) {
    EnterGameDir();
    ASSERT_TRUE(pointer_.connected());
    std::optional<GameWindowScope> window;
    window.emplace(ResolutionIndex::Res800x600);
    ASSERT_TRUE(window->made);
    PointAtWindow();
    pointer_.SetButton(1, true);
    EXPECT_EQ(ButtonMessages(1), std::vector<UINT>{WM_LBUTTONDOWN});
    window.reset();
    pointer_.SetButton(1, false);
    window.emplace(ResolutionIndex::Res800x600);
    ASSERT_TRUE(window->made);

    PointAtWindow();
    pointer_.SetButton(1, true);
    pointer_.SetButton(1, false);
    EXPECT_EQ(ButtonMessages(2), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    pointer_.SetButton(3, true);
    pointer_.SetButton(3, false);
    EXPECT_EQ(ButtonMessages(2), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
}
}  // namespace
