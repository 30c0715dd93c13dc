#pragma once
// Milliseconds that a test sets and advances, read by the game's clock in place of the real counter.
#include <cstdint>

#include "platform/seams.h"

struct FakeClock {
    static inline int64_t nowMs = 0;
    static int64_t Read() { return nowMs; }
    static void Install() { SetPerformanceCounterSource(Read, 1000); }
    static void Remove() { SetPerformanceCounterSource(nullptr, 0); }
};
