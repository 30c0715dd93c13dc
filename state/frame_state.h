#pragma once
#include <cstdint>

// Per-frame values. Written by the frame function (shell/frame.cpp); the window re-creation
// (shell/main_loop.cpp) starts the loading phase again. Read by every subsystem that animates or counts.
extern float g_frameTime;        // the last frame in hundredths of a second (1.0 = 10 ms)
extern float g_framesPerSecond;
extern float g_elapsedSeconds;   // game and menu frames only
extern uint8_t g_loadingPhase;   // 1 while the splash and loading pictures show
extern float g_loadingClock;     // seconds of the loading phase
