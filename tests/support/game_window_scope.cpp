#include "tests/support/game_window_scope.h"

#include "shell/window.h"
#include "state/settings_state.h"

GameWindowScope::GameWindowScope(int32_t resolutionIndex)
    : made(false),
      width(0),
      height(0),
      previousWindow_(SDL_GL_GetCurrentWindow()),
      previousContext_(SDL_GL_GetCurrentContext()) {
    g_resolutionIndex = resolutionIndex;
    ApplyResolutionIndex(resolutionIndex);
    width = g_screenWidth;
    height = g_screenHeight;
    made = CreateGameWindow("Morvalen", width, height, 32, false, 24);
}

GameWindowScope::~GameWindowScope() {
    DestroyGameWindow();
    SDL_GL_MakeCurrent(previousWindow_, previousContext_);
}
