#pragma once
// Shared state of the platform layer's files; not for the game's code.
#include <SDL.h>

#include <string>

#include "platform/win32.h"

struct PlatformWindow {
    std::string className;
    std::string title;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;  // outer size; the client area is what SDL makes
    SDL_Window* sdl = nullptr;                // made when the pixel format is set
    bool shown = false;
};

struct PlatformContext {
    SDL_GLContext gl = nullptr;
    PlatformWindow* window = nullptr;
};

struct SDL_SysWMinfo;
// The X11 facts of an SDL window (display, window); false when it has none.
bool GetX11WindowInfo(SDL_Window* window, SDL_SysWMinfo* info);
// Makes sure SDL's video and event subsystems run.
bool EnsureSdlVideo();
// The window the messages are addressed to (the game has one).
PlatformWindow* CurrentWindow();
// Window records keep the class's procedure; the class table lives in window.cpp.
WNDPROC FindClassProc(const std::string& className);
// Full-screen mode requested by ChangeDisplaySettingsA, applied when the SDL window is made.
bool FullscreenModeActive(int* width, int* height);
// Translates one SDL event into a window message; false when it gives none.
bool TranslateSdlEvent(const SDL_Event& event, MSG* msg);
// Under X11 the mouse buttons come from the X events (SDL's SDL_SYSWMEVENT), not from SDL's button
// events (platform/x11_buttons.cpp).
void TakeButtonsFromX11();
bool ButtonsComeFromX11();
bool TranslateX11Button(const SDL_Event& event, MSG* msg);
// Virtual-key code of an SDL key, 0 when the game has none for it.
int VirtualKeyFromSdl(SDL_Keycode key);
