#pragma once
#include <cstdint>

#include "platform/win32.h"  // UINT

// The window procedure's mouse messages. Every hit test reads g_cursorX and g_cursorY as the last
// menu frame mapped them (the messages' own coordinates are not used), with strict edges on all four
// sides: a cursor on an edge hits nothing.

// WM_MOUSEMOVE: sets the hover flag of each item of the current screen under the cursor (with the
// hover sound when a flag rises) and clears the others'. On some screens the first item hit ends the
// pass; true then, when the message also goes to the default handling.
bool UpdateMenuHover();

// WM_LBUTTONDOWN: in game the fire button (while the player lives); on a menu screen the action of the
// first item under the cursor. True when an item acted.
bool HandleMenuClick();

// WM_LBUTTONUP releases the fire button, WM_RBUTTONDOWN switches to the next weapon; both in game only.
void HandleGameMouseButtons(UINT message);

// Clears every hover flag and starts the fade-in again.
void ResetMenuHover();

// The answer to a menu click: the click sound when sound is on, then ResetMenuHover.
void AnswerMenuClick();
