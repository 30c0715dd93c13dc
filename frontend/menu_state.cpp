#include "frontend/menu_state.h"

uint8_t g_menuHover[kMenuHoverSlots] = {};
float g_menuFadeClock = 0;
POINT g_cursorScreenPos = {0, 0};
int32_t g_cursorX = 0;
int32_t g_cursorY = 0;
