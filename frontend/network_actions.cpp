// What the LAN screens' items do: from them the LAN host and client start.
#include "frontend/menu_actions_internal.h"
#include "frontend/menu_mouse.h"
#include "lan/lan_client.h"
#include "lan/lan_request.h"
#include "state/campaign_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "world/game_mode.h"
#include "world/level.h"

namespace {
const int32_t kLastHostMap = 8;  // the host's choice runs through the campaign's maps
}  // namespace

void OpenHostScreen() {
    g_levelNumber = 1;
    SwitchScreen(ScreenId::NetworkHost);
}

void OpenJoinScreen() { SwitchScreen(ScreenId::NetworkJoin); }
void OpenNetworkMenu() { SwitchScreen(ScreenId::NetworkMenu); }

void NextHostMap() {
    if (++g_levelNumber > kLastHostMap) g_levelNumber = 1;
    AnswerMenuClick();
}

// The level load ends by opening the host's socket.
void StartHostedGame() {
    g_gameMode = GameMode::Host;
    StartLevel(g_levelNumber);
    ResetMenuHover();
}

template <int32_t K>
void JoinFoundHost() {
    if (g_foundHosts[K].hostId == 0 || g_lanRequestTimer >= 0) return;
    g_lanRequestTimer = 1.0f;
    g_chosenHostAddress = g_foundHosts[K].address;
    g_clientPacket.state = ClientState::JoinRequested;
    StartLanClient(kLanPort, K);
    g_gameMode = GameMode::Client;
    // The middle row answers without the click's sound.
    if (K == 1) ResetMenuHover();
    else AnswerMenuClick();
}
template void JoinFoundHost<0>();
template void JoinFoundHost<1>();
template void JoinFoundHost<2>();

void SearchForHosts() {
    if (g_lanRequestTimer >= 0) return;
    g_lanRequestTimer = 1.0f;
    g_clientPacket.state = ClientState::Searching;
    StartLanClient(kLanPort, -1);
    g_gameMode = GameMode::Client;
    AnswerMenuClick();
}

void LeaveJoinScreen() {
    CancelLanRequest();
    ForgetFoundHosts();
    SwitchScreen(ScreenId::NetworkMenu);
}
