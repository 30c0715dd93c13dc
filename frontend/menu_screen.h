#pragma once
#include <cstdint>

// One frame of the front end: the screen g_screenState names, the fade-in over it, the cursor read and
// the cursor sprite. Expects the modelview matrix at the identity; leaves it there, with the projection
// it found, depth testing on and blending off.
void DrawMenuScreen();

// The button picture at the current modelview origin: the mask multiplied in, then the plain or (for
// any nonzero highlighted) the hovered face added. Leaves blending off and the depth test off.
void DrawMenuButton(uint8_t highlighted);

// Reads the mouse in desktop pixels and maps it into the 800 x 600 menu space by the resolution index
// (1.25, 1 or 0.75, truncated); another index keeps the previous position.
void ReadMenuCursor();
