#pragma once
#include <cstdint>

// Requests to the main loop (shell/main_loop.cpp), which acts on them after the frame. The mouse
// handling of the menus sets them: the quit question's Yes and the Options screen's Apply.
extern uint8_t g_quitRequest;
extern uint8_t g_recreateWindowRequest;
