#pragma once
#include <cstdint>

// Key states by virtual-key code, 1 while held: written by the window procedure (shell/window.cpp),
// read by the global keys, the player update and the LAN client.
extern uint8_t g_keys[256];
// 0 while the window is minimised: written by the window procedure, read by the main loop.
extern uint8_t g_windowActive;
// Set when F1, E or Q acts, so that a held key acts once; cleared by the main loop once none of its
// keys is held (shell/global_keys.cpp). The player update sets it for E and Q.
extern uint8_t g_keyLatch;
