// What the save, load and page screens' items do. Saving and loading a game do nothing: there is no
// saved game.
#include "audio/global_sounds.h"
#include "frontend/menu_actions_internal.h"
#include "frontend/menu_mouse.h"
#include "frontend/save_slots.h"
#include "state/screen_state.h"
#include "state/settings_state.h"

void ReturnToPause() { SwitchScreen(ScreenId::Pause); }

// From the main menu no level is running and none is loaded, so the screen stays.
void LoadFromMenuSlot() { AnswerMenuClick(); }

// Back to the paused game.
void LoadFromPauseSlot() {
    AnswerMenuClick();
    g_screenState = ScreenId::InGame;
}

void SaveToSlot() { AnswerMenuClick(); }

template <int32_t K>
void PickSaveSlot() {
    if (g_soundEnabled == 1) g_menuClickSound.Play();
    g_selectedSaveSlot = K;
}
template void PickSaveSlot<0>();
template void PickSaveSlot<1>();
template void PickSaveSlot<2>();
template void PickSaveSlot<3>();
