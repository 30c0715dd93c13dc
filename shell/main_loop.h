#pragma once
#include <cstdint>

#include "platform/win32.h"

// The game's entry point WinMain (declared in platform/win32.h) runs start-up, the message loop and
// shut-down, and returns the exit code.

extern uint8_t g_fullscreen;  // written by the window creation

// The Options screen's Apply: a new window with the current settings and the loading phase again.
// False when the new window could not be made.
bool RecreateGameWindow();
// The keys read in every pass without a message: pause, tone values, the overlay and the key latch.
void HandleGlobalKeys();
