#include "shell/window.h"

#include <cstring>

#include "frontend/menu_mouse.h"
#include "render/fonts.h"
#include "render/renderer.h"
#include "render/textures.h"
#include "shell/main_loop.h"
#include "state/input_state.h"
#include "world/shared_assets.h"

HINSTANCE g_appInstance = nullptr;
HWND g_mainWindow = nullptr;
HDC g_deviceContext = nullptr;
HGLRC g_renderContext = nullptr;

static const char kClassName[] = "OpenGL";

static bool Fail(const char* text, bool teardown) {
    if (teardown) DestroyGameWindow();
    MessageBoxA(nullptr, text, "ERROR", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CreateGameWindow(const char* title, int width, int height, int colorBits, bool fullscreen, int depthBits) {
    g_fullscreen = fullscreen ? 1 : 0;
    g_appInstance = GetModuleHandleA(nullptr);

    WNDCLASSA wc;
    std::memset(&wc, 0, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = HandleWindowMessage;
    wc.hInstance = g_appInstance;
    wc.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) return Fail("Failed To Register The Window Class.", false);

    if (g_fullscreen) {
        DEVMODEA mode;
        std::memset(&mode, 0, sizeof mode);
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = DWORD(width);
        mode.dmPelsHeight = DWORD(height);
        mode.dmBitsPerPel = DWORD(colorBits);
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
        if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
            if (MessageBoxA(nullptr,
                            "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode "
                            "Instead?",
                            "Ostra GL", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                g_fullscreen = 0;
            } else {
                MessageBoxA(nullptr, "Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP);
                return false;
            }
        }
    }

    DWORD exStyle, style;
    if (g_fullscreen) {
        exStyle = WS_EX_APPWINDOW;
        style = WS_POPUP;
        ShowCursor(FALSE);
    } else {
        exStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
        style = WS_OVERLAPPEDWINDOW;
    }
    RECT rect = {0, 0, width, height};
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    g_mainWindow = CreateWindowExA(exStyle, kClassName, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                   rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, g_appInstance,
                                   nullptr);
    if (!g_mainWindow) return Fail("Window Creation Error.", true);

    g_deviceContext = GetDC(g_mainWindow);
    if (!g_deviceContext) return Fail("Can't Create A GL Device Context.", true);

    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof pfd);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = BYTE(colorBits);
    pfd.cDepthBits = BYTE(depthBits);
    pfd.iLayerType = PFD_MAIN_PLANE;
    int format = ChoosePixelFormat(g_deviceContext, &pfd);
    if (!format) return Fail("Can't Find A Suitable PixelFormat.", true);
    if (!SetPixelFormat(g_deviceContext, format, &pfd)) return Fail("Can't Set The PixelFormat.", true);

    g_renderContext = wglCreateContext(g_deviceContext);
    if (!g_renderContext) return Fail("Can't Create A GL Rendering Context.", true);
    if (!wglMakeCurrent(g_deviceContext, g_renderContext))
        return Fail("Can't Activate The GL Rendering Context.", true);

    ShowWindow(g_mainWindow, SW_SHOW);
    SetForegroundWindow(g_mainWindow);
    SetFocus(g_mainWindow);

    ResizeViewport(width, height);
    if (!InitRenderer()) return Fail("Initialization Failed.", true);
    return true;
}

static void ShutdownError(const char* text) {
    MessageBoxA(nullptr, text, "SHUTDOWN ERROR", MB_OK | MB_ICONINFORMATION);
}

void DestroyGameWindow() {
    if (g_fullscreen) {
        ChangeDisplaySettingsA(nullptr, 0);
        ShowCursor(TRUE);
    }
    // Fonts, the TGA table and the shared models hold GL objects: release them while their context
    // is still current.
    if (g_renderContext) {
        DeleteSmallFont();
        DeleteLargeFont();
        ReleaseTgaTextureTable();
        ReleaseSharedModels();
        ForgetContextTextures();
        if (!wglMakeCurrent(nullptr, nullptr)) ShutdownError("Release Of DC And RC Failed.");
        if (!wglDeleteContext(g_renderContext)) ShutdownError("Release Rendering Context Failed.");
        g_renderContext = nullptr;
    }
    if (g_deviceContext) {
        if (!ReleaseDC(g_mainWindow, g_deviceContext)) ShutdownError("Release Device Context Failed.");
        g_deviceContext = nullptr;
    }
    if (g_mainWindow) {
        if (!DestroyWindow(g_mainWindow)) ShutdownError("Could Not Release hWnd.");
        g_mainWindow = nullptr;
    }
    if (!UnregisterClassA(kClassName, g_appInstance)) ShutdownError("Could Not Unregister Class.");
    g_appInstance = nullptr;
}

LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;
            break;
        case WM_SIZE:
            ResizeViewport(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_ACTIVATE:
            g_windowActive = HIWORD(wParam) == 0 ? 1 : 0;
            return 0;
        case WM_CLOSE:
            PostQuitMessage(0);
            return 0;
        case WM_KEYDOWN:
            if (wParam < 256) g_keys[wParam] = 1;
            return 0;
        case WM_KEYUP:
            if (wParam < 256) g_keys[wParam] = 0;
            return 0;
        // The mouse: a hover hit on a first-hit screen and an item's action go on to the default handling.
        case WM_MOUSEMOVE:
            if (UpdateMenuHover()) break;
            return 0;
        case WM_LBUTTONDOWN:
            if (HandleMenuClick()) break;
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            HandleGameMouseButtons(message);
            return 0;
        case WM_RBUTTONUP:
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
