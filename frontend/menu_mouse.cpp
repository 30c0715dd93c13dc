#include "frontend/menu_mouse.h"

#include "audio/global_sounds.h"
#include "frontend/menu_actions_internal.h"
#include "frontend/menu_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/weapon_switch.h"

namespace {
// left < x < right and top < y < bottom, y from the top edge.
struct HitRect {
    int32_t left, top, right, bottom;
    bool Holds(int32_t x, int32_t y) const { return left < x && x < right && top < y && y < bottom; }
};

// The column of buttons in the middle of the screen, k = 0..4 from the top.
constexpr HitRect Column(int32_t k) { return {300, 202 + 53 * k, 492, 250 + 53 * k}; }
// The items of the LAN screens, k = 0..4 from the top.
constexpr HitRect Network(int32_t k) { return {342, 252 + 60 * k, 457, 300 + 60 * k}; }
// The save and load screens' corners and their four slots (bands of unequal height).
constexpr HitRect kBackCorner = {0, 542, 115, 590};
constexpr HitRect kNextCorner = {202, 542, 317, 590};
constexpr HitRect kSaveSlots[4] = {{200, 153, 600, 228}, {200, 231, 600, 305}, {200, 309, 600, 385},
                                   {200, 390, 600, 464}};

const int kNoSlot = -1;  // an options row: it acts, but has no hover flag

struct MenuHit {
    int32_t screen;
    int slot;
    HitRect rect;
    void (*action)();
};

// Within a screen in slot order, the rows without a slot last.
const MenuHit kMenuHits[] = {
    {ScreenId::MainMenu, 0, Column(0), OpenStoryMenu},
    {ScreenId::MainMenu, 1, Column(1), StartQuickFight},
    {ScreenId::MainMenu, 2, Column(2), OpenOptions},
    {ScreenId::MainMenu, 3, Column(3), OpenQuitQuestion},
    {ScreenId::QuitQuestion, 3, Column(3), AnswerQuitNo},
    {ScreenId::QuitQuestion, 4, Column(4), AnswerQuitYes},
    {ScreenId::MissionIntro, 0, {630, 510, 780, 580}, ClickNextFight},
    {ScreenId::Pause, 0, Column(3), ResumeGame},
    {ScreenId::Pause, 1, Column(4), ExitGameToMenu},
    {ScreenId::StoryMenu, 0, Column(0), OpenDifficultyMenu},
    {ScreenId::StoryMenu, 1, Column(1), ContinueCampaign},
    {ScreenId::StoryMenu, 2, Column(2), ReturnToMainMenu},
    {ScreenId::DifficultyMenu, 0, Column(0), StartCampaignEasy},
    {ScreenId::DifficultyMenu, 1, Column(1), StartCampaignNormal},
    {ScreenId::DifficultyMenu, 2, Column(2), StartCampaignNightmare},
    {ScreenId::DifficultyMenu, 3, Column(3), ReturnToStoryMenu},
    {ScreenId::Options, 0, {150, 482, 342, 530}, ReturnToMainMenu},
    {ScreenId::Options, 1, {450, 482, 642, 530}, ApplyOptions},
    {ScreenId::Options, kNoSlot, {325, 180, 425, 205}, CycleResolution},
    {ScreenId::Options, kNoSlot, {325, 222, 425, 247}, CycleColorBits},
    {ScreenId::Options, kNoSlot, {325, 261, 425, 286}, CycleDepthBits},
    {ScreenId::Options, kNoSlot, {596, 180, 696, 205}, ToggleSound},
    {ScreenId::Options, kNoSlot, {596, 222, 696, 247}, ToggleMusic},
    // The screens no menu item opens.
    {ScreenId::InfoPage, 0, {300, 482, 492, 530}, ReturnToMainMenu},
    {ScreenId::MissionBriefing, 0, {160, 540, 310, 580}, ReturnToStoryMenu},
    {ScreenId::MissionBriefing, 1, {530, 540, 680, 580}, nullptr},  // it only highlights
    {ScreenId::NetworkMenu, 0, Network(0), OpenHostScreen},
    {ScreenId::NetworkMenu, 1, Network(1), OpenJoinScreen},
    {ScreenId::NetworkMenu, 2, Network(2), ReturnToMainMenu},
    {ScreenId::NetworkHost, 0, Network(0), NextHostMap},
    {ScreenId::NetworkHost, 1, Network(1), StartHostedGame},
    {ScreenId::NetworkHost, 2, Network(2), OpenNetworkMenu},
    {ScreenId::NetworkJoin, 0, Network(0), JoinFoundHost<0>},
    {ScreenId::NetworkJoin, 1, Network(1), JoinFoundHost<1>},
    {ScreenId::NetworkJoin, 2, Network(2), JoinFoundHost<2>},
    {ScreenId::NetworkJoin, 3, Network(3), SearchForHosts},
    {ScreenId::NetworkJoin, 4, Network(4), LeaveJoinScreen},
    {ScreenId::LoadFromMenu, 0, kBackCorner, ReturnToMainMenu},
    {ScreenId::LoadFromMenu, 1, kNextCorner, LoadFromMenuSlot},
    {ScreenId::LoadFromPause, 0, kBackCorner, ReturnToPause},
    {ScreenId::LoadFromPause, 1, kNextCorner, LoadFromPauseSlot},
    {ScreenId::SaveFromPause, 0, kBackCorner, ReturnToPause},
    {ScreenId::SaveFromPause, 1, kNextCorner, SaveToSlot},
    {ScreenId::LoadFromMenu, kNoSlot, kSaveSlots[0], PickSaveSlot<0>},
    {ScreenId::LoadFromMenu, kNoSlot, kSaveSlots[1], PickSaveSlot<1>},
    {ScreenId::LoadFromMenu, kNoSlot, kSaveSlots[2], PickSaveSlot<2>},
    {ScreenId::LoadFromMenu, kNoSlot, kSaveSlots[3], PickSaveSlot<3>},
    {ScreenId::LoadFromPause, kNoSlot, kSaveSlots[0], PickSaveSlot<0>},
    {ScreenId::LoadFromPause, kNoSlot, kSaveSlots[1], PickSaveSlot<1>},
    {ScreenId::LoadFromPause, kNoSlot, kSaveSlots[2], PickSaveSlot<2>},
    {ScreenId::LoadFromPause, kNoSlot, kSaveSlots[3], PickSaveSlot<3>},
    {ScreenId::SaveFromPause, kNoSlot, kSaveSlots[0], PickSaveSlot<0>},
    {ScreenId::SaveFromPause, kNoSlot, kSaveSlots[1], PickSaveSlot<1>},
    {ScreenId::SaveFromPause, kNoSlot, kSaveSlots[2], PickSaveSlot<2>},
    {ScreenId::SaveFromPause, kNoSlot, kSaveSlots[3], PickSaveSlot<3>},
};

// On these screens the hover pass ends at the first item under the cursor, so the flags of the items
// after it keep their values; on the others every item is tested.
bool HoverEndsAtFirstHit(int32_t screen) {
    return screen == ScreenId::MainMenu || screen == ScreenId::QuitQuestion || screen == ScreenId::MissionIntro ||
           screen == ScreenId::Options || screen == ScreenId::InfoPage || screen == ScreenId::MissionBriefing ||
           screen == ScreenId::LoadFromMenu || screen == ScreenId::LoadFromPause || screen == ScreenId::SaveFromPause;
}
}  // namespace

void ResetMenuHover() {
    for (uint8_t& flag : g_menuHover) flag = 0;
    g_menuFadeClock = 0;
}

void AnswerMenuClick() {
    if (g_soundEnabled == 1) g_menuClickSound.Play();
    ResetMenuHover();
}

bool UpdateMenuHover() {
    const int32_t screen = g_screenState;
    for (const MenuHit& hit : kMenuHits) {
        if (hit.screen != screen || hit.slot == kNoSlot) continue;
        uint8_t& flag = g_menuHover[hit.slot];
        if (!hit.rect.Holds(g_cursorX, g_cursorY)) {
            flag = 0;
            continue;
        }
        if (flag == 0 && g_soundEnabled == 1) g_menuHoverSound.Play();
        flag = 1;
        if (HoverEndsAtFirstHit(screen)) return true;
    }
    return false;
}

bool HandleMenuClick() {
    const int32_t screen = g_screenState;
    if (screen == ScreenId::InGame && g_players[0].health > 0) g_fireButton = 1;
    for (const MenuHit& hit : kMenuHits) {
        if (hit.screen != screen || !hit.rect.Holds(g_cursorX, g_cursorY) || !hit.action) continue;
        hit.action();
        return true;
    }
    return false;
}

void HandleGameMouseButtons(UINT message) {
    if (g_screenState != ScreenId::InGame) return;
    Player& player = g_players[0];
    if (message == WM_LBUTTONUP) {
        g_fireButton = 0;
    } else if (message == WM_RBUTTONDOWN && player.health > 0 && g_gameMode == GameMode::SinglePlayer) {
        // The same lowering and search as the E key, but a button has no latch to hold.
        uint8_t noLatch = 0;
        ApplyWeaponSwitchKey(player, true, true, noLatch);
        if (g_soundEnabled == 1) g_weaponChangeSound.Play();
    }
}
