// Process entry: starts SDL, hands over to the game's entry point, and stops SDL after shut-down.
#include <SDL.h>

#include "platform/win32.h"

int main() {
    // Mouse look warps the pointer, which needs X11 (XWayland on a Wayland desktop).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Events first: SDL turns SIGINT and SIGTERM into a quit event, which reaches the game as a close.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) SDL_Init(SDL_INIT_EVENTS);
    int code = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
    SDL_Quit();
    return code;
}
