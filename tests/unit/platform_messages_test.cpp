// Synthetic SDL events through the message queue and the window procedure, without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/internal.h"
#include "platform/seams.h"
#include "platform/win32.h"
#include "shell/window.h"
#include "state/input_state.h"

namespace {
class MessageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }

    void SetUp() override {
        std::memset(g_keys, 0, sizeof g_keys);
        MSG drain;
        while (PeekMessageA(&drain, nullptr, 0, 0, PM_REMOVE)) {}
        WNDCLASSA wc{};
        wc.lpfnWndProc = HandleWindowMessage;
        wc.lpszClassName = "MessageTest";
        ASSERT_TRUE(RegisterClassA(&wc));
        window_ = CreateWindowExA(0, "MessageTest", "t", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window_);
        UnregisterClassA("MessageTest", nullptr);
    }

    static void PushKey(bool down, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Dispatches everything pending; returns the messages seen.
    static std::vector<MSG> Pump() {
        std::vector<MSG> seen;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            seen.push_back(msg);
            DispatchMessageA(&msg);
        }
        return seen;
    }

    HWND window_ = nullptr;
};
}  // namespace

TEST(KeyMapping, SdlKeysBecomeVirtualKeyCodes) {
    const struct {
        SDL_Keycode key;
        int vk;
    } cases[] = {
        {SDLK_a, 'A'},       {SDLK_z, 'Z'},        {SDLK_0, '0'},       {SDLK_9, '9'},     {SDLK_F1, 112},
        {SDLK_F12, 123},     {SDLK_ESCAPE, 27},    {SDLK_SPACE, 32},    {SDLK_RETURN, 13}, {SDLK_LEFT, 37},
        {SDLK_UP, 38},       {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},     {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17},    {SDLK_LALT, 18},      {SDLK_KP_1, 97},     {SDLK_UNKNOWN, 0}, {SDLK_AUDIOPLAY, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST_F(MessageTest, KeysDownAndUpSetAndClearTheirEntry) {
    PushKey(true, SDLK_w);
    PushKey(true, SDLK_w);  // a repeat only stores 1 again
    std::vector<MSG> seen = Pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, UINT(WM_KEYDOWN));
    EXPECT_EQ(seen[0].wParam, WPARAM('W'));
    EXPECT_EQ(seen[0].hwnd, window_);
    EXPECT_EQ(g_keys['W'], 1);

    PushKey(false, SDLK_w);
    Pump();
    EXPECT_EQ(g_keys['W'], 0);
}

TEST_F(MessageTest, AltCombinationsAndF10AreSystemKeysThatNeverReachTheKeyStates) {
    PushKey(true, SDLK_LALT, KMOD_LALT);
    PushKey(true, SDLK_e, KMOD_LALT);
    PushKey(true, SDLK_F10);
    std::vector<MSG> seen = Pump();
    ASSERT_EQ(seen.size(), 3u);
    for (const MSG& m : seen) EXPECT_EQ(m.message, UINT(WM_SYSKEYDOWN));
    EXPECT_EQ(g_keys[VK_MENU], 0);
    EXPECT_EQ(g_keys['E'], 0);
    EXPECT_EQ(g_keys[VK_F10], 0);
}

TEST_F(MessageTest, QuitEventClosesAndCloseQueuesTheQuitMessage) {
    SDL_Event e{};
    e.type = SDL_QUIT;  // what the close box and SIGTERM deliver
    SDL_PushEvent(&e);
    std::vector<MSG> seen = Pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, UINT(WM_CLOSE));
    EXPECT_EQ(seen[1].message, UINT(WM_QUIT));
    EXPECT_EQ(seen[1].wParam, 0u);
}

TEST_F(MessageTest, MinimisingClearsTheActiveFlagAndRestoringSetsIt) {
    const struct {
        Uint8 event;
        uint8_t active;
    } steps[] = {
        {SDL_WINDOWEVENT_MINIMIZED, 0},
        {SDL_WINDOWEVENT_FOCUS_LOST, 0},  // focus leaving the minimised window keeps it inactive
        {SDL_WINDOWEVENT_FOCUS_GAINED, 0},
        {SDL_WINDOWEVENT_RESTORED, 1},
        {SDL_WINDOWEVENT_FOCUS_LOST, 1},  // another window took focus without minimising
        {SDL_WINDOWEVENT_FOCUS_GAINED, 1},
    };
    for (const auto& step : steps) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = step.event;
        SDL_PushEvent(&e);
        Pump();
        EXPECT_EQ(g_windowActive, step.active) << int(step.event);
    }
}

TEST_F(MessageTest, MouseEventsCarryClientCoordinatesAndButtons) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 321;
    e.button.y = 45;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    e.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&e);
    std::vector<MSG> seen = Pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, UINT(WM_RBUTTONDOWN));
    EXPECT_EQ(LOWORD(seen[0].lParam), 321);
    EXPECT_EQ(HIWORD(seen[0].lParam), 45);
    EXPECT_EQ(seen[1].message, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(seen[1].wParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(LOWORD(seen[1].lParam), 10);
    EXPECT_EQ(HIWORD(seen[1].lParam), 20);
}

TEST_F(MessageTest, ScreenSaverAndMonitorPowerAreSwallowed) {
    EXPECT_EQ(HandleWindowMessage(window_, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
    EXPECT_EQ(HandleWindowMessage(window_, WM_SYSCOMMAND, SC_MONITORPOWER, 2), 0);
}

TEST(PlatformWindow, ClassesRegisterOnceAndFramesAddToTheClientSize) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HandleWindowMessage;
    wc.lpszClassName = "Twice";
    EXPECT_TRUE(RegisterClassA(&wc));
    EXPECT_FALSE(RegisterClassA(&wc));

    RECT r = {0, 0, 640, 480};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW | WS_EX_WINDOWEDGE);
    HWND w = CreateWindowExA(0, "Twice", "t", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left, r.bottom - r.top, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 640);
    EXPECT_EQ(w->height, 480);
    EXPECT_FALSE(UnregisterClassA("Twice", nullptr));  // still used by a window
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_TRUE(UnregisterClassA("Twice", nullptr));
    EXPECT_FALSE(UnregisterClassA("Twice", nullptr));
}

namespace {
int s_injectorCalls = 0;
HWND s_injectInto = nullptr;
// Hands over one key press, on the second call only.
bool InjectKeyOnce(MSG* msg) {
    if (++s_injectorCalls != 2) return false;
    *msg = MSG{s_injectInto, WM_KEYDOWN, WPARAM('Q'), 0};
    return true;
}
}  // namespace

TEST_F(MessageTest, AnInjectorIsAskedInEveryPassAndItsMessageReachesTheWindowProcedure) {
    s_injectorCalls = 0;
    s_injectInto = window_;
    SetMessageInjector(InjectKeyOnce);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    std::vector<MSG> seen = Pump();
    SetMessageInjector(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, UINT(WM_KEYDOWN));
    EXPECT_EQ(g_keys['Q'], 1);
    EXPECT_EQ(s_injectorCalls, 3);  // the pass that found the message and the one that found none
    g_keys['Q'] = 0;
}
