#include "shell/input.h"

uint8_t g_keys[256] = {};
uint8_t g_windowActive = 1;
