#pragma once
// The slice of the Windows API the game calls, provided on SDL2 and POSIX.
// Same names and meanings; only what the game uses.
#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef unsigned short WORD;
typedef unsigned char BYTE;
typedef int32_t LONG;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef const char* LPCSTR;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

struct PlatformWindow;
struct PlatformInstance;
struct PlatformContext;
struct PlatformIcon;
struct PlatformCursor;
typedef PlatformWindow* HWND;
typedef PlatformWindow* HDC;  // a window's own device context is the window itself
typedef PlatformContext* HGLRC;
typedef PlatformInstance* HINSTANCE;
typedef PlatformIcon* HICON;
typedef PlatformCursor* HCURSOR;
typedef void* HBRUSH;
typedef void* HMENU;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct POINT { LONG x, y; };
struct RECT { LONG left, top, right, bottom; };

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct DEVMODEA {
    WORD dmSize;
    DWORD dmFields;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
};

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits, cRedShift, cGreenBits, cGreenShift, cBlueBits, cBlueShift;
    BYTE cAlphaBits, cAlphaShift;
    BYTE cAccumBits, cAccumRedBits, cAccumGreenBits, cAccumBlueBits, cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask, dwVisibleMask, dwDamageMask;
};
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "same layout as the platform's");

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xffff))
#define MAKELPARAM(lo, hi) ((LPARAM)(((uint32_t)(WORD)(lo)) | (((uint32_t)(WORD)(hi)) << 16)))

// Messages
enum : UINT {
    WM_NULL = 0x0000,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCOMMAND = 0x0112,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
};
enum : WPARAM { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };
enum : WPARAM { SC_SCREENSAVE = 0xF140, SC_MONITORPOWER = 0xF170 };
enum : WPARAM { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002 };
enum : UINT { PM_NOREMOVE = 0, PM_REMOVE = 1 };

// Virtual-key codes the game reads ('A'..'Z' and '0'..'9' are their ASCII codes).
enum : int {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32,
    VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_INSERT = 45, VK_DELETE = 46,
    VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111,
    VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
    VK_OEM_1 = 186, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188, VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190,
    VK_OEM_2 = 191, VK_OEM_3 = 192, VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222,
};

// Window class and window styles
enum : UINT { CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_OWNDC = 0x0020 };
enum : DWORD {
    WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000, WS_CAPTION = 0x00C00000, WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000, WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000,
    WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};
enum : DWORD { WS_EX_WINDOWEDGE = 0x00000100, WS_EX_APPWINDOW = 0x00040000 };
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };

// Display modes
enum : DWORD { DM_BITSPERPEL = 0x00040000, DM_PELSWIDTH = 0x00080000, DM_PELSHEIGHT = 0x00100000 };
enum : DWORD { CDS_FULLSCREEN = 0x00000004 };
enum : LONG { DISP_CHANGE_SUCCESSFUL = 0, DISP_CHANGE_FAILED = -1, DISP_CHANGE_BADMODE = -2 };

// Pixel formats
enum : DWORD { PFD_DOUBLEBUFFER = 0x00000001, PFD_DRAW_TO_WINDOW = 0x00000004, PFD_SUPPORT_OPENGL = 0x00000020 };
enum : BYTE { PFD_TYPE_RGBA = 0, PFD_MAIN_PLANE = 0 };

// Message boxes
enum : UINT {
    MB_OK = 0x00000000, MB_YESNO = 0x00000004,
    MB_ICONSTOP = 0x00000010, MB_ICONEXCLAMATION = 0x00000030, MB_ICONINFORMATION = 0x00000040,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

#define IDI_WINLOGO ((LPCSTR)32517)
#define IDC_ARROW ((LPCSTR)32512)

// The program's entry point, defined by the game itself; the process entry (platform/entry.cpp) calls it.
int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);

// Module, class, window
HINSTANCE GetModuleHandleA(LPCSTR name);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
WORD RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL SetForegroundWindow(HWND window);
HWND SetFocus(HWND window);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Message loop
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
void PostQuitMessage(int exitCode);

// Display modes
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);

// Pixel format and GL context
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd);
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* pfd);
HGLRC wglCreateContext(HDC dc);
BOOL wglMakeCurrent(HDC dc, HGLRC context);
BOOL wglDeleteContext(HGLRC context);
void* wglGetProcAddress(LPCSTR name);
BOOL SwapBuffers(HDC dc);

// Cursor
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
int ShowCursor(BOOL show);

// Message boxes
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Timing
BOOL QueryPerformanceFrequency(int64_t* frequency);
BOOL QueryPerformanceCounter(int64_t* count);
DWORD timeGetTime();

// Shell
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

// Winsock: IPv4 datagram sockets on POSIX sockets. A SOCKET is -1 (INVALID_SOCKET) when it is no socket.
typedef intptr_t SOCKET;
typedef unsigned short u_short;  // the same types as the C library's own u_short and u_long
typedef unsigned long u_long;
enum : SOCKET { INVALID_SOCKET = -1 };
enum : int { SOCKET_ERROR = -1 };
enum : int { AF_INET = 2, SOCK_DGRAM = 2, IPPROTO_UDP = 17 };
enum : int { SOL_SOCKET = 0xffff, SO_BROADCAST = 0x0020 };
enum : long { FIONBIO = 0x8004667EL };
enum : uint32_t { INADDR_ANY = 0x00000000u, INADDR_BROADCAST = 0xffffffffu };

#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)(BYTE)(hi)) << 8)))

struct WSADATA {
    WORD wVersion;      // the version granted: the low byte major, the high byte minor
    WORD wHighVersion;  // the highest version offered
    char szDescription[257];
    char szSystemStatus[129];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
};

struct IN_ADDR {
    uint32_t s_addr;  // network byte order
};
struct SOCKADDR_IN {
    short sin_family;
    u_short sin_port;  // network byte order
    IN_ADDR sin_addr;
    char sin_zero[8];
};
struct SOCKADDR {
    u_short sa_family;
    char sa_data[14];
};
static_assert(sizeof(SOCKADDR_IN) == 16 && sizeof(SOCKADDR) == 16, "same sizes as the platform's");

// Grants version 2.0 to any request for 2.0 or later; 0 on success.
int WSAStartup(WORD versionRequested, WSADATA* data);
int WSACleanup();
SOCKET socket(int family, int type, int protocol);
int bind(SOCKET s, const SOCKADDR* address, int addressLength);
int gethostname(char* name, int nameLength);
// FIONBIO only: *argument nonzero makes the socket non-blocking.
int ioctlsocket(SOCKET s, long command, u_long* argument);
// SOL_SOCKET with SO_BROADCAST only.
int setsockopt(SOCKET s, int level, int option, const char* value, int valueLength);
int sendto(SOCKET s, const char* buffer, int length, int flags, const SOCKADDR* to, int toLength);
// A datagram longer than the buffer fills it and gives SOCKET_ERROR; the rest of it is lost.
int recvfrom(SOCKET s, char* buffer, int length, int flags, SOCKADDR* from, int* fromLength);
int closesocket(SOCKET s);
u_short htons(u_short value);
