// Window classes and windows. A window's SDL window is made when its pixel format is set,
// because X11 fixes the visual (colour and depth bits) when a window is created.
#include <SDL_syswm.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/internal.h"

struct PlatformInstance {};
struct PlatformIcon {};
struct PlatformCursor {};

namespace {
PlatformInstance s_instance;
PlatformIcon s_icon;
PlatformCursor s_cursor;
std::map<std::string, WNDCLASSA> s_classes;
std::vector<std::unique_ptr<PlatformWindow>> s_windows;

// Nominal frame of an overlapped window, so that the grown rectangle's size maps back to the client size.
const int kFrameSide = 8, kFrameTop = 31, kFrameBottom = 8;

bool HasFrame(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
}  // namespace

bool EnsureSdlVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    TakeButtonsFromX11();
    return true;
}

bool GetX11WindowInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    SDL_VERSION(&info->version);
    return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

PlatformWindow* CurrentWindow() { return s_windows.empty() ? nullptr : s_windows.back().get(); }

WNDPROC FindClassProc(const std::string& className) {
    auto it = s_classes.find(className);
    return it == s_classes.end() ? nullptr : it->second.lpfnWndProc;
}

HINSTANCE GetModuleHandleA(LPCSTR) { return &s_instance; }
HICON LoadIconA(HINSTANCE, LPCSTR) { return &s_icon; }
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return &s_cursor; }

WORD RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    if (s_classes.count(wc->lpszClassName)) return 0;
    s_classes[wc->lpszClassName] = *wc;
    return WORD(s_classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    if (!className) return FALSE;
    for (const auto& w : s_windows)
        if (w->className == className) return FALSE;  // still in use
    return s_classes.erase(className) ? TRUE : FALSE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD) {
    if (!rect) return FALSE;
    if (HasFrame(style)) {
        rect->left -= kFrameSide;
        rect->right += kFrameSide;
        rect->top -= kFrameTop;
        rect->bottom += kFrameBottom;
    }
    return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, void*) {
    if (!className) return nullptr;
    WNDPROC proc = FindClassProc(className);
    if (!proc) return nullptr;
    auto w = std::make_unique<PlatformWindow>();
    w->className = className;
    w->title = title ? title : "";
    w->proc = proc;
    w->style = style;
    w->exStyle = exStyle;
    w->x = x;
    w->y = y;
    w->width = HasFrame(style) ? width - 2 * kFrameSide : width;
    w->height = HasFrame(style) ? height - kFrameTop - kFrameBottom : height;
    if (w->width <= 0 || w->height <= 0) return nullptr;
    s_windows.push_back(std::move(w));
    return s_windows.back().get();
}

BOOL DestroyWindow(HWND window) {
    for (auto it = s_windows.begin(); it != s_windows.end(); ++it) {
        if (it->get() != window) continue;
        if (window->sdl) SDL_DestroyWindow(window->sdl);
        s_windows.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    if (!window || !window->sdl) return FALSE;
    BOOL wasShown = window->shown;
    if (command == SW_HIDE) {
        SDL_HideWindow(window->sdl);
        window->shown = false;
    } else {
        SDL_ShowWindow(window->sdl);
        window->shown = true;
    }
    return wasShown;
}

BOOL SetForegroundWindow(HWND window) {
    if (!window || !window->sdl) return FALSE;
    SDL_RaiseWindow(window->sdl);
    return TRUE;
}

HWND SetFocus(HWND window) {
    if (window && window->sdl && window->shown) SDL_SetWindowInputFocus(window->sdl);
    return nullptr;
}

HDC GetDC(HWND window) { return window; }

int ReleaseDC(HWND window, HDC dc) { return (window && window == dc) ? 1 : 0; }

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
    // Alt+F4 asks the window to close, as users expect.
    if (message == WM_SYSKEYDOWN && wParam == VK_F4 && window && window->proc)
        return window->proc(window, WM_CLOSE, 0, 0);
    return 0;
}
