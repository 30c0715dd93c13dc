#pragma once
#include <cstdint>

#include "platform/win32.h"  // POINT

// What the menu drawing (menu_screen.cpp) and the mouse handling (menu_mouse.cpp) share.

enum { kMenuHoverSlots = 10 };

// One hover flag per item slot of the current screen, 0 or 1: written by the mouse handling, drawn by
// the screens. Screens use slots 0 to 4.
extern uint8_t g_menuHover[kMenuHoverSlots];
// Seconds since the last click: the screen fades in over the first second. Advanced by every menu
// frame, set to 0 by ResetMenuHover.
extern float g_menuFadeClock;
// The mouse in desktop pixels, as the last menu frame read it.
extern POINT g_cursorScreenPos;
// The same point in the 800 x 600 menu space, y from the top edge: what every hit test reads.
extern int32_t g_cursorX;
extern int32_t g_cursorY;
