#pragma once
#include <cstdint>

// The drawing of the screen that g_screenState names: background, title, items, other texts.
void DrawCurrentScreen();
