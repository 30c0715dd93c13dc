// The mouse on the save, load and page screens: their corners, slots and items, which pick, switch or
// only highlight, through the window procedure at the cursor the last menu frame mapped.
#include <gtest/gtest.h>

#include "frontend/menu_mouse.h"
#include "frontend/menu_state.h"
#include "frontend/save_slots.h"
#include "platform/seams.h"
#include "shell/window.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/menu_pointer.h"

namespace {
class PageScreensMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFrontEndGlobals();
        g_soundEnabled = 0;  // the answers are seen in the fade clock
        g_resolutionIndex = ResolutionIndex::Res800x600;
        g_selectedSaveSlot = 0;
    }
    void TearDown() override {
        SetVirtualCursor(false);
        ResetFrontEndGlobals();
        g_selectedSaveSlot = 0;
    }
};
}  // namespace

TEST_F(PageScreensMouseTest, EachItemActsAsItsScreenSays) {
    const struct {
        const char* what;
        int32_t screen;
        int x, y;
        int32_t screenAfter;
        bool answered;
        int32_t selected;
    } cases[] = {
        {"load from the menu: back", ScreenId::LoadFromMenu, 50, 560, ScreenId::MainMenu, true, 0},
        // No game is loaded from the main menu: nothing to switch to.
        {"load from the menu: load", ScreenId::LoadFromMenu, 250, 560, ScreenId::LoadFromMenu, true, 0},
        {"load from the menu: slot 2", ScreenId::LoadFromMenu, 400, 350, ScreenId::LoadFromMenu, false, 2},
        {"load from the pause: back", ScreenId::LoadFromPause, 50, 560, ScreenId::Pause, true, 0},
        {"load from the pause: load", ScreenId::LoadFromPause, 250, 560, ScreenId::InGame, true, 0},
        {"load from the pause: slot 3", ScreenId::LoadFromPause, 201, 463, ScreenId::LoadFromPause, false, 3},
        {"save: back", ScreenId::SaveFromPause, 114, 543, ScreenId::Pause, true, 0},
        {"save: save", ScreenId::SaveFromPause, 250, 560, ScreenId::SaveFromPause, true, 0},
        {"save: slot 0", ScreenId::SaveFromPause, 599, 154, ScreenId::SaveFromPause, false, 0},
        {"save: slot 1", ScreenId::SaveFromPause, 400, 232, ScreenId::SaveFromPause, false, 1},
        {"save: between slots 1 and 2", ScreenId::SaveFromPause, 400, 307, ScreenId::SaveFromPause, false, 0},
        {"save: on the back corner's edge", ScreenId::SaveFromPause, 115, 560, ScreenId::SaveFromPause, false, 0},
        {"info page: back", ScreenId::InfoPage, 400, 500, ScreenId::MainMenu, true, 0},
        {"briefing: back", ScreenId::MissionBriefing, 200, 560, ScreenId::StoryMenu, true, 0},
        {"briefing: the other item only highlights", ScreenId::MissionBriefing, 600, 560, ScreenId::MissionBriefing,
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_screenState = c.screen;
        g_selectedSaveSlot = 0;
        g_menuFadeClock = 7;
        PointMenuAt(c.x, c.y);
        HandleWindowMessage(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        EXPECT_EQ(g_screenState, c.screenAfter);
        EXPECT_EQ(g_menuFadeClock == 0, c.answered);
        EXPECT_EQ(g_selectedSaveSlot, c.selected);
    }
}

TEST_F(PageScreensMouseTest, TheirHoverPassEndsAtTheFirstItemHit) {
    const struct {
        int32_t screen;
        int x, y;
        const char* flags;  // all five were set before the move
    } cases[] = {
        {ScreenId::LoadFromMenu, 250, 560, "01111"},  // the back corner is missed, the load corner hit
        {ScreenId::SaveFromPause, 50, 560, "11111"},
        {ScreenId::SaveFromPause, 400, 350, "00111"},  // a slot has no flag: both corners missed
        {ScreenId::InfoPage, 400, 500, "11111"},
        {ScreenId::MissionBriefing, 600, 560, "01111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        g_screenState = c.screen;
        for (int i = 0; i < 5; ++i) g_menuHover[i] = 1;
        PointMenuAt(c.x, c.y);
        HandleWindowMessage(nullptr, WM_MOUSEMOVE, 0, 0);
        EXPECT_EQ(HoverFlags(), c.flags);
    }
}
