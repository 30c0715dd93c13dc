// The message queue: SDL events become window messages, PostQuitMessage queues WM_QUIT.
#include <deque>

#include "platform/internal.h"
#include "platform/seams.h"

namespace {
std::deque<MSG> s_queue;
MessageInjector s_injector = nullptr;
// Every activation message carries the minimised flag, as the window procedure reads it there: focus can
// leave after the window has been minimised.
bool s_minimised = false;

WPARAM ActivationState(WPARAM state) { return state | (s_minimised ? WPARAM(1) << 16 : 0); }

WPARAM MouseButtons(Uint32 state) {
    WPARAM w = 0;
    if (state & SDL_BUTTON_LMASK) w |= MK_LBUTTON;
    if (state & SDL_BUTTON_RMASK) w |= MK_RBUTTON;
    return w;
}

void PumpSdlEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    MSG msg;
    while (SDL_PollEvent(&event))
        if (TranslateSdlEvent(event, &msg)) s_queue.push_back(msg);
}
}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, MSG* msg) {
    *msg = MSG{CurrentWindow(), WM_NULL, 0, 0};
    switch (event.type) {
        case SDL_QUIT:  // the close box, SIGINT and SIGTERM all arrive here
            msg->message = WM_CLOSE;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int vk = VirtualKeyFromSdl(event.key.keysym.sym);
            if (vk == 0) return false;
            bool down = event.type == SDL_KEYDOWN;
            // Alt combinations, Alt itself and F10 are system keys.
            bool system = (event.key.keysym.mod & KMOD_ALT) || vk == VK_MENU || vk == VK_F10;
            msg->message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
            msg->wParam = WPARAM(vk);
            msg->lParam = LPARAM(1) | (event.key.repeat ? LPARAM(1) << 30 : 0) | (down ? 0 : LPARAM(3) << 30);
            return true;
        }
        case SDL_MOUSEMOTION:
            msg->message = WM_MOUSEMOVE;
            msg->wParam = MouseButtons(event.motion.state);
            msg->lParam = MAKELPARAM(event.motion.x, event.motion.y);
            return true;
        case SDL_SYSWMEVENT:
            return TranslateX11Button(event, msg);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ButtonsComeFromX11()) return false;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) msg->message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            else if (event.button.button == SDL_BUTTON_RIGHT) msg->message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            else return false;
            msg->wParam = MouseButtons(SDL_GetMouseState(nullptr, nullptr));
            msg->lParam = MAKELPARAM(event.button.x, event.button.y);
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    msg->message = WM_SIZE;
                    msg->lParam = MAKELPARAM(event.window.data1, event.window.data2);
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    s_minimised = true;
                    msg->message = WM_ACTIVATE;
                    msg->wParam = ActivationState(WA_INACTIVE);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                    s_minimised = false;
                    msg->message = WM_ACTIVATE;
                    msg->wParam = ActivationState(WA_ACTIVE);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    msg->message = WM_ACTIVATE;
                    msg->wParam = ActivationState(WA_ACTIVE);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    msg->message = WM_ACTIVATE;
                    msg->wParam = ActivationState(WA_INACTIVE);
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void SetMessageInjector(MessageInjector injector) { s_injector = injector; }

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeFlag) {
    MSG injected;
    if (s_injector && s_injector(&injected)) s_queue.push_back(injected);
    PumpSdlEvents();
    if (s_queue.empty()) return FALSE;
    *msg = s_queue.front();
    if (removeFlag & PM_REMOVE) s_queue.pop_front();
    return TRUE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }  // the game reads no character messages

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->hwnd && msg->hwnd->proc) return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A close request while no window exists ends the loop all the same.
    if (msg->message == WM_CLOSE) PostQuitMessage(0);
    return 0;
}

void PostQuitMessage(int exitCode) { s_queue.push_back(MSG{nullptr, WM_QUIT, WPARAM(exitCode), 0}); }
