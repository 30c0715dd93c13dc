// Mouse buttons under X11, read from the X events themselves. SDL drops a press while it believes that
// button held, and it goes on believing so when the release is lost: Apply in the options re-creates the
// window while the button is down, the release reaches no window, and the next click would do nothing.
#include <SDL_syswm.h>

#include <cstring>

#include "platform/internal.h"

namespace {
bool IsCurrentWindow(Window xWindow) {
    PlatformWindow* window = CurrentWindow();
    SDL_SysWMinfo info;
    return window && GetX11WindowInfo(window->sdl, &info) && info.info.x11.window == xWindow;
}
}  // namespace

void TakeButtonsFromX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool ButtonsComeFromX11() { return SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY) == SDL_ENABLE; }

bool TranslateX11Button(const SDL_Event& event, MSG* msg) {
    const SDL_SysWMmsg* wm = event.syswm.msg;
    if (!wm || wm->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = wm->msg.x11.event;
    if ((x.type != ButtonPress && x.type != ButtonRelease) || !IsCurrentWindow(x.xbutton.window)) return false;
    const bool down = x.type == ButtonPress;
    unsigned int mask;
    if (x.xbutton.button == Button1) {
        msg->message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        mask = Button1Mask;
    } else if (x.xbutton.button == Button3) {
        msg->message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        mask = Button3Mask;
    } else {
        return false;
    }
    // The event's state holds the buttons before it.
    const unsigned int held = down ? x.xbutton.state | mask : x.xbutton.state & ~mask;
    msg->wParam = ((held & Button1Mask) ? WPARAM(MK_LBUTTON) : 0) | ((held & Button3Mask) ? WPARAM(MK_RBUTTON) : 0);
    msg->lParam = MAKELPARAM(x.xbutton.x, x.xbutton.y);
    return true;
}
