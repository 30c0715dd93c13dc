#pragma once
// The mouse on the menus as tests move it: the pointer where a menu frame has just read it, and the hover
// flags the window procedure left.
#include <cstdint>
#include <string>

#include "frontend/menu_screen.h"
#include "frontend/menu_state.h"
#include "platform/seams.h"

// The virtual cursor at (x, y), mapped by the resolution index as a menu frame maps it (at 800 x 600 the
// units are the menu's own).
inline void PointMenuAt(int x, int y) {
    SetVirtualCursor(true, x, y);
    ReadMenuCursor();
}

// The hover flags of slots 0..4 as a string, "01000" for slot 1 alone.
inline std::string HoverFlags() {
    std::string s;
    for (int i = 0; i < 5; ++i) s += char('0' + g_menuHover[i]);
    return s;
}
