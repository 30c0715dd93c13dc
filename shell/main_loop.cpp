// Start-up, the message loop and shut-down.
#include "shell/main_loop.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>

#include "audio/global_sounds.h"
#include "frontend/campaign.h"
#include "frontend/monologue.h"
#include "lan/lan_host.h"
#include "lan/lan_socket.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/loop_requests.h"
#include "state/settings_state.h"
#include "world/level.h"
#include "world/level_end.h"

#ifndef MORVALEN_STATS_URL
#define MORVALEN_STATS_URL ""
#endif

uint8_t g_fullscreen = 1;

static const char kWindowTitle[] = "Morvalen";

// The game asks for its old device name first; here that name means the default output.
static void OpenAudioDevice() {
    ALCdevice* device = alcOpenDevice("DirectSound3D");
    if (!device) device = alcOpenDevice(nullptr);
    if (!device) {
        std::fprintf(stderr, "Morvalen: no audio output device could be opened.\n");
        std::exit(-1);
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    alcMakeContextCurrent(context);
    alGetError();
}

static void CloseAudioDevice() {
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = context ? alcGetContextsDevice(context) : nullptr;
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

static bool CreateWindowFromSettings() {
    return CreateGameWindow(kWindowTitle, g_screenWidth, g_screenHeight, g_colorBits, g_fullscreen != 0,
                            g_depthBits);
}

bool RecreateGameWindow() {
    g_recreateWindowRequest = 0;
    DestroyGameWindow();
    g_loadingPhase = 1;
    g_loadingClock = 0;
    switch (g_screenWidth) {
        case 640: g_resolutionIndex = ResolutionIndex::Res640x480; break;
        case 800: g_resolutionIndex = ResolutionIndex::Res800x600; break;
        case 1024: g_resolutionIndex = ResolutionIndex::Res1024x768; break;
        default: break;
    }
    return CreateWindowFromSettings();
}

int WinMain(HINSTANCE, HINSTANCE, char*, int) {
    g_saveCareerHook = SaveCareer;
    g_startLanHostHook = StartLanHost;
    g_stopLanHook = StopLan;
    LoadSettings(kSettingsPath);
    OpenAudioDevice();
    LoadGlobalSounds();
    alDistanceModel(AL_INVERSE_DISTANCE);
    if (!CreateWindowFromSettings()) return 0;

    int exitCode = 0;
    bool done = false;
    MSG msg;
    while (!done) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                done = true;
                exitCode = int(msg.wParam);
            } else {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            continue;
        }
        if ((g_windowActive && RunFrame() == 0) || g_quitRequest) done = true;
        else SwapBuffers(g_deviceContext);
        HandleGlobalKeys();
        if (g_recreateWindowRequest && !RecreateGameWindow()) return 0;
    }

    ReleaseGlobalSounds();
    ReleaseMonologue();
    CloseAudioDevice();
    SaveSettings(kSettingsPath);
    DestroyGameWindow();
    ShellExecuteA(g_mainWindow, "open", MORVALEN_STATS_URL, nullptr, nullptr, SW_SHOWNORMAL);
    return exitCode;
}
