// The cursor in desktop coordinates, as the game's mouse look and menus read it.
#include <SDL_syswm.h>

#include "platform/internal.h"
#include "platform/seams.h"

namespace {
bool s_virtualCursor = false;
int s_virtualX = 0, s_virtualY = 0;
int s_showCount = 0;

// The X server's own answer: it follows every kind of pointer device, absolute ones (tablets, touch
// screens, remote desktops) too, where SDL's global mouse state keeps the last relative motion.
bool QueryX11Pointer(SDL_Window* window, int* x, int* y) {
    SDL_SysWMinfo info;
    if (!GetX11WindowInfo(window, &info)) return false;
    Display* display = info.info.x11.display;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                       &windowY, &buttons))
        return false;  // the pointer is on another screen
    *x = rootX;
    *y = rootY;
    return true;
}

// Elsewhere: the window's own pointer place while the pointer is over it, else SDL's global state.
void QuerySdlPointer(int* x, int* y) {
    SDL_Window* focus = SDL_GetMouseFocus();
    if (!focus) {
        SDL_GetGlobalMouseState(x, y);
        return;
    }
    int windowX = 0, windowY = 0;
    SDL_GetWindowPosition(focus, &windowX, &windowY);
    SDL_GetMouseState(x, y);
    *x += windowX;
    *y += windowY;
}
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
        PlatformWindow* window = CurrentWindow();
        if (!QueryX11Pointer(window ? window->sdl : nullptr, &x, &y)) QuerySdlPointer(&x, &y);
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
