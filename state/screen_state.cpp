#include "state/screen_state.h"

int32_t g_screenState = ScreenId::MainMenu;
