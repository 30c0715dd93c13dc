#pragma once
#include "platform/win32.h"

extern HINSTANCE g_appInstance;
extern HWND g_mainWindow;
extern HDC g_deviceContext;
extern HGLRC g_renderContext;

// Registers the class, sets the display mode (or asks for a window), makes the window and its
// GL context, sets the viewport and initialises the renderer. False after a message box.
bool CreateGameWindow(const char* title, int width, int height, int colorBits, bool fullscreen, int depthBits);
// Undoes all of it; safe after a partly failed creation and when called twice.
void DestroyGameWindow();
// The window procedure.
LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
