#pragma once
// The front end's globals as a fresh run has them, for tests that drive the menus.
#include "frontend/menu_mouse.h"
#include "frontend/mission_intro.h"
#include "state/campaign_state.h"
#include "state/loop_requests.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/game_mode.h"
#include "world/level_state.h"

inline void ResetFrontEndGlobals() {
    g_screenState = ScreenId::MainMenu;
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 0;
    g_difficulty = 0;
    g_levelNumber = 1;
    g_careerSpare = 0;
    g_introTimer = 0;
    g_soundEnabled = 1;
    g_musicEnabled = 1;
    g_quitRequest = 0;
    g_recreateWindowRequest = 0;
    g_fireButton = 0;
    ResetMenuHover();
}
