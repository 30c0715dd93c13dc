#pragma once
#include <cstdint>

// Per-frame values: the frame time in hundredths of a second (1.0 = 10 ms).
extern float g_frameTime;
extern float g_framesPerSecond;
extern float g_elapsedSeconds;  // game and menu frames only
extern uint8_t g_loadingPhase;  // 1 while the splash and loading pictures show
extern float g_loadingClock;    // seconds of the loading phase

// One frame: loading, game or menu. Always returns 1.
int RunFrame();
// Measures the frame time (the first steps of every frame); exposed for tests.
void MeasureFrameTime();
