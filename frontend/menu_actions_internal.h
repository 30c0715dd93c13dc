#pragma once
#include <cstdint>

// What the menu items do, for the item table of menu_mouse.cpp.

void OpenStoryMenu();
void StartQuickFight();
void OpenOptions();
void OpenQuitQuestion();
void ReturnToMainMenu();
void AnswerQuitNo();
void AnswerQuitYes();
void ClickNextFight();
void ResumeGame();
void ExitGameToMenu();
void OpenDifficultyMenu();
void ContinueCampaign();
void ReturnToStoryMenu();
void StartCampaignEasy();
void StartCampaignNormal();
void StartCampaignNightmare();
void ApplyOptions();
void CycleResolution();
void CycleColorBits();
void CycleDepthBits();
void ToggleSound();
void ToggleMusic();

// The LAN screens (frontend/network_actions.cpp).
void OpenHostScreen();
void OpenJoinScreen();
void OpenNetworkMenu();
void NextHostMap();
void StartHostedGame();
// Found host 0..2, while it is listed and no request runs.
template <int32_t K>
void JoinFoundHost();
void SearchForHosts();
void LeaveJoinScreen();

// The save, load and page screens (frontend/page_actions.cpp).
void ReturnToPause();
void LoadFromMenuSlot();
void LoadFromPauseSlot();
void SaveToSlot();
// Save slot 0..3.
template <int32_t K>
void PickSaveSlot();

// The screen switched, with the click's answer.
void SwitchScreen(int32_t screen);
