// The cursor in desktop coordinates, as the game's mouse look and menus read it.
#include "platform/internal.h"
#include "platform/seams.h"

namespace {
bool s_virtualCursor = false;
int s_virtualX = 0, s_virtualY = 0;
int s_showCount = 0;
}  // namespace

void SetVirtualCursor(bool enabled, int x, int y) {
    s_virtualCursor = enabled;
    s_virtualX = x;
    s_virtualY = y;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    int x = s_virtualX, y = s_virtualY;
    if (!s_virtualCursor) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return FALSE;
        SDL_GetGlobalMouseState(&x, &y);
    }
    point->x = x;
    point->y = y;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    if (s_virtualCursor) {
        s_virtualX = x;
        s_virtualY = y;
        return TRUE;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return FALSE;
    return SDL_WarpMouseGlobal(x, y) == 0 ? TRUE : FALSE;
}

int ShowCursor(BOOL show) {
    s_showCount += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(s_showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s_showCount;
}
