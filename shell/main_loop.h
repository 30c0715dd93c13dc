#pragma once
#include <cstdint>

#include "platform/win32.h"

// Loop state and the run-time tone values.
extern uint8_t g_fullscreen;
extern uint8_t g_quitRequest;
extern uint8_t g_recreateWindowRequest;
extern uint8_t g_keyLatch;
extern uint8_t g_showDebugOverlay;
extern float g_hdrIntensity;
extern float g_hdrGamma;

// The game's entry point: start-up, the message loop, shut-down. Returns the exit code.
int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);
// The Options screen's Apply: a new window with the current settings and the loading phase again.
// False when the new window could not be made.
bool RecreateGameWindow();
// The keys read in every pass without a message: pause, tone values, the overlay and the key latch.
void HandleGlobalKeys();
