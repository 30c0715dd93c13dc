#pragma once
// Hooks for in-process tests, in the platform's own terms.
#include <cstdint>
#include "platform/win32.h"

// Answers message boxes instead of showing them (nullptr shows them again).
typedef int (*MessageBoxAnswerer)(LPCSTR text, LPCSTR caption, UINT type);
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// Replaces the performance counter: ticks at the given frequency (nullptr restores the real clock).
typedef int64_t (*CounterSource)();
void SetPerformanceCounterSource(CounterSource source, int64_t frequency);

// Keeps the cursor in memory: GetCursorPos reads and SetCursorPos writes it, no warp.
void SetVirtualCursor(bool enabled, int x = 0, int y = 0);

// Called by PeekMessageA before it reads the queue, so once in every pass of the message loop: a test
// program's own step between the game's frames. Returning true with *msg filled queues that message,
// which then goes through the window procedure like any other (nullptr stops the calls).
typedef bool (*MessageInjector)(MSG* msg);
void SetMessageInjector(MessageInjector injector);
