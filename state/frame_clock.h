#pragma once
#include <cstdint>

// Millisecond clock: started by the renderer initialisation at every window creation, read by the
// frame function.
struct FrameClock {
    int64_t ticksPerSecond;
    float secondsPerTick;
    uint32_t coarseStart;
    uint8_t usesCounter;
    int64_t counterStart;
};
extern FrameClock g_frameClock;

void InitFrameClock();
float ReadFrameClockMs();
// The same reading in double: a float of milliseconds loses whole milliseconds after a few hours.
double ReadFrameClockMsPrecise();
