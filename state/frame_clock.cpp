#include "state/frame_clock.h"

#include <cstring>

#include "platform/win32.h"

FrameClock g_frameClock;

void InitFrameClock() {
    std::memset(&g_frameClock, 0, sizeof g_frameClock);
    int64_t frequency = 0;
    if (!QueryPerformanceFrequency(&frequency) || frequency <= 0) {
        g_frameClock.usesCounter = 0;
        g_frameClock.coarseStart = timeGetTime();
        g_frameClock.secondsPerTick = 0.001f;
        g_frameClock.ticksPerSecond = 1000;
        return;
    }
    g_frameClock.ticksPerSecond = frequency;
    QueryPerformanceCounter(&g_frameClock.counterStart);
    g_frameClock.usesCounter = 1;
    g_frameClock.secondsPerTick = float(1.0 / double(frequency));
}

double ReadFrameClockMsPrecise() {
    // The difference stays 64-bit and the product double.
    if (g_frameClock.usesCounter) {
        int64_t now = 0;
        QueryPerformanceCounter(&now);
        return double(now - g_frameClock.counterStart) / double(g_frameClock.ticksPerSecond) * 1000.0;
    }
    uint32_t elapsed = uint32_t(timeGetTime() - g_frameClock.coarseStart);
    return double(elapsed) * g_frameClock.secondsPerTick * 1000.0;
}

float ReadFrameClockMs() { return float(ReadFrameClockMsPrecise()); }
