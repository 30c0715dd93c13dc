// Full-screen display modes: only a mode the display really offers is accepted.
#include "platform/internal.h"

namespace {
bool s_fullscreenActive = false;
int s_fullscreenWidth = 0, s_fullscreenHeight = 0;

bool DisplayOffers(int width, int height) {
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w == width && mode.h == height) return true;
    }
    return false;
}
}  // namespace

bool FullscreenModeActive(int* width, int* height) {
    *width = s_fullscreenWidth;
    *height = s_fullscreenHeight;
    return s_fullscreenActive;
}

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
    if (!mode) {
        // Back to the desktop mode.
        s_fullscreenActive = false;
        if (PlatformWindow* w = CurrentWindow())
            if (w->sdl) SDL_SetWindowFullscreen(w->sdl, 0);
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (!(flags & CDS_FULLSCREEN)) return DISP_CHANGE_BADMODE;
    if (!EnsureSdlVideo()) return DISP_CHANGE_FAILED;
    int width = (mode->dmFields & DM_PELSWIDTH) ? int(mode->dmPelsWidth) : 0;
    int height = (mode->dmFields & DM_PELSHEIGHT) ? int(mode->dmPelsHeight) : 0;
    if (!DisplayOffers(width, height)) return DISP_CHANGE_BADMODE;
    s_fullscreenActive = true;
    s_fullscreenWidth = width;
    s_fullscreenHeight = height;
    return DISP_CHANGE_SUCCESSFUL;
}
