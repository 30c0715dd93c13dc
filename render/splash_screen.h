#pragma once
// The pictures of the loading phase: the splash picture, then the loading picture with its word.
#include <cstdint>

namespace SplashMode {
enum : uint32_t { Splash = 0, Loading = 1 };
}

// Draws the picture of the mode over the whole screen. The loading mode prints "        Loading..."
// at the bottom right and leaves lighting on; the splash mode leaves it off.
void DrawSplashScreen(uint32_t mode);
