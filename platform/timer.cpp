// High-resolution and millisecond timers on the monotonic clock.
#include <ctime>

#include "platform/seams.h"
#include "platform/win32.h"

namespace {
CounterSource s_counterSource = nullptr;
int64_t s_counterFrequency = 0;

int64_t MonotonicNanoseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
}  // namespace

void SetPerformanceCounterSource(CounterSource source, int64_t frequency) {
    s_counterSource = source;
    s_counterFrequency = frequency;
}

BOOL QueryPerformanceFrequency(int64_t* frequency) {
    if (!frequency) return FALSE;
    *frequency = s_counterSource ? s_counterFrequency : 1000000000;
    return *frequency != 0;
}

BOOL QueryPerformanceCounter(int64_t* count) {
    if (!count) return FALSE;
    *count = s_counterSource ? s_counterSource() : MonotonicNanoseconds();
    return TRUE;
}

DWORD timeGetTime() { return DWORD(MonotonicNanoseconds() / 1000000); }
