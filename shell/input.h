#pragma once
#include <cstdint>

// Key states by virtual-key code: 1 while held.
extern uint8_t g_keys[256];
extern uint8_t g_windowActive;  // 0 while minimised
