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

// The game screen with a new level: the players at the start pose, level `level` loaded.
void StartLevelFromMenu(int32_t level);
