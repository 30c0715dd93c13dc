// The actions of the menu items, each answering with the click where the screen changes.
#include "audio/global_sounds.h"
#include "audio/menu_music.h"
#include "frontend/campaign.h"
#include "frontend/menu_actions_internal.h"
#include "frontend/menu_mouse.h"
#include "frontend/mission_intro.h"
#include "frontend/monologue.h"
#include "platform/random.h"
#include "state/campaign_state.h"
#include "state/loop_requests.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"

namespace {
const int kQuickFightMaps = 4;  // a quick fight is played on one of the first four maps

void StartCampaign(int32_t difficulty) {
    g_gameMode = GameMode::SinglePlayer;
    g_levelNumber = 1;
    g_difficulty = difficulty;
    SaveCareer();
    StartLevel(1);
    SaveCareer();
    g_careerMode = 1;
    AnswerMenuClick();
}

// The hover sound answers a click on an options row.
void AnswerOptionRow() {
    if (g_soundEnabled == 1) g_menuHoverSound.Play();
}
}  // namespace

void SwitchScreen(int32_t screen) {
    g_screenState = screen;
    AnswerMenuClick();
}

void OpenStoryMenu() {
    SwitchScreen(ScreenId::StoryMenu);
    g_careerMode = 1;
}

void StartQuickFight() {
    g_careerMode = 0;  // before the load: a quick fight always has the quick fight's kill target
    // A LAN screen may have left the mode at host or client; a quick fight is played alone.
    g_gameMode = GameMode::SinglePlayer;
    StartLevel(GameRand() % kQuickFightMaps + 1);
    AnswerMenuClick();
}

void OpenOptions() { SwitchScreen(ScreenId::Options); }
void OpenQuitQuestion() { SwitchScreen(ScreenId::QuitQuestion); }
void ReturnToMainMenu() { SwitchScreen(ScreenId::MainMenu); }
void AnswerQuitNo() { SwitchScreen(ScreenId::MainMenu); }

// The screen stays; the main loop ends after this pass.
void AnswerQuitYes() {
    g_quitRequest = 1;
    AnswerMenuClick();
}

void ClickNextFight() {
    if (!StartMissionFromIntro()) SwitchScreen(ScreenId::MainMenu);
}

void ResumeGame() { SwitchScreen(ScreenId::InGame); }

void ExitGameToMenu() {
    g_screenState = ScreenId::MainMenu;
    UnloadLevel();
    AnswerMenuClick();
}

void OpenDifficultyMenu() { SwitchScreen(ScreenId::DifficultyMenu); }

void ContinueCampaign() {
    LoadCareer();
    g_screenState = ScreenId::MissionIntro;
    g_gameMode = GameMode::SinglePlayer;
    PlayMonologue(g_levelNumber);
    AnswerMenuClick();
}

void ReturnToStoryMenu() { SwitchScreen(ScreenId::StoryMenu); }
void StartCampaignEasy() { StartCampaign(Difficulty::Easy); }
void StartCampaignNormal() { StartCampaign(Difficulty::Normal); }
void StartCampaignNightmare() { StartCampaign(Difficulty::Nightmare); }

// The screen stays Options; the main loop re-creates the window, which returns to the main menu.
void ApplyOptions() {
    AnswerMenuClick();
    g_recreateWindowRequest = 1;
}

void CycleResolution() {
    AnswerOptionRow();
    switch (g_screenWidth) {
        case 640: g_screenWidth = 800; g_screenHeight = 600; break;
        case 800: g_screenWidth = 1024; g_screenHeight = 768; break;
        case 1024: g_screenWidth = 640; g_screenHeight = 480; break;
        default: break;
    }
}

void CycleColorBits() {
    AnswerOptionRow();
    if (g_colorBits == 16) g_colorBits = 32;
    else if (g_colorBits == 32) g_colorBits = 16;
}

void CycleDepthBits() {
    AnswerOptionRow();
    if (g_depthBits == 16) g_depthBits = 24;
    else if (g_depthBits == 24) g_depthBits = 16;
}

void ToggleSound() { g_soundEnabled = g_soundEnabled ? 0 : 1; }

void ToggleMusic() {
    if (g_musicEnabled) {
        g_musicEnabled = 0;
        g_menuMusic.Rewind();
    } else {
        g_musicEnabled = 1;
        g_menuMusic.Play();
        g_musicFade = -1.5f;  // it fades in from silence again
    }
}
