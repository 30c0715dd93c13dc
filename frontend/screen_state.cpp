#include "frontend/screen_state.h"

int32_t g_screenState = MainMenu;
