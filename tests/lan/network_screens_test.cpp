// The mouse on the LAN screens, through the window procedure: from these screens the host and the
// client start, so their sockets are real ones, inside the tests' own network.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontend/menu_mouse.h"
#include "frontend/menu_state.h"
#include "lan/lan_client.h"
#include "lan/lan_host.h"
#include "lan/lan_request.h"
#include "lan/lan_socket.h"
#include "render/ms3d_model.h"
#include "shell/window.h"
#include "state/campaign_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/lan_loopback.h"
#include "tests/support/lan_samples.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/menu_pointer.h"
#include "tests/support/udp_peer.h"
#include "world/game_mode.h"
#include "world/level.h"

namespace {
// The middle of LAN item k in the 800 x 600 menu space.
const int kItemX = 400;
int ItemY(int k) { return 276 + 60 * k; }

class NetworkScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<LevelGameDir>();
        ResetFrontEndGlobals();
        g_soundEnabled = 0;
        g_resolutionIndex = ResolutionIndex::Res800x600;
        g_lanRequestTimer = -1;
        for (FoundHost& h : g_foundHosts) h = FoundHost{};
        g_startLanHostHook = StartLanHost;  // as the game's start-up installs them
        g_stopLanHook = StopLan;
    }
    void TearDown() override {
        if (g_mapModel && g_mapModel->triangleCount > 0) UnloadLevel();
        StopLan();
        g_startLanHostHook = nullptr;
        g_stopLanHook = nullptr;
        g_lanRequestTimer = -1;
        ResetFrontEndGlobals();
        dir_.reset();
    }
    static void ClickAt(int32_t screen, int x, int y) {
        g_screenState = screen;
        g_menuFadeClock = 7;
        PointMenuAt(x, y);
        HandleWindowMessage(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    }
    static void Click(int32_t screen, int k) { ClickAt(screen, kItemX, ItemY(k)); }
    std::unique_ptr<LevelGameDir> dir_;
};
}  // namespace

TEST_F(NetworkScreensTest, TheNetworkMenuLeadsToTheHostAndJoinScreensAndBack) {
    g_levelNumber = 6;
    Click(ScreenId::NetworkMenu, 0);
    EXPECT_EQ(g_screenState, ScreenId::NetworkHost);
    EXPECT_EQ(g_levelNumber, 1);
    EXPECT_EQ(g_menuFadeClock, 0);
    Click(ScreenId::NetworkMenu, 1);
    EXPECT_EQ(g_screenState, ScreenId::NetworkJoin);
    Click(ScreenId::NetworkMenu, 2);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    Click(ScreenId::NetworkHost, 2);
    EXPECT_EQ(g_screenState, ScreenId::NetworkMenu);

    // Every item is tested on a move: the flags after the one hit are cleared too.
    g_screenState = ScreenId::NetworkJoin;
    for (int i = 0; i < 5; ++i) g_menuHover[i] = 1;
    PointMenuAt(kItemX, ItemY(1));
    HandleWindowMessage(nullptr, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(std::string(g_menuHover, g_menuHover + 5), std::string("\0\1\0\0\0", 5));
}

TEST_F(NetworkScreensTest, TheHostChoosesAmongTheCampaignsMapsAndStartsItsGame) {
    for (const auto& step : {std::pair<int32_t, int32_t>{2, 3}, {8, 1}}) {
        g_levelNumber = step.first;
        Click(ScreenId::NetworkHost, 0);
        EXPECT_EQ(g_levelNumber, step.second);
        EXPECT_EQ(g_screenState, ScreenId::NetworkHost);
    }
    g_levelNumber = 5;
    Click(ScreenId::NetworkHost, 1);
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_EQ(g_gameMode, GameMode::Host);
    EXPECT_GT(g_mapModel->triangleCount, 0);
    EXPECT_EQ(g_menuFadeClock, 0);
    // The level load opened the host's socket, waiting on map 5.
    EXPECT_NE(g_lanSocket, INVALID_SOCKET);
    EXPECT_EQ(g_hostPacket.state, HostState::WaitingForClient);
    EXPECT_EQ(g_hostPacket.mapNumber, 5u);
    // Leaving the game by the pause screen's exit closes it.
    ClickAt(ScreenId::Pause, kItemX, 438);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_EQ(g_hostPacket.state, HostState::Idle);
}

TEST_F(NetworkScreensTest, TheJoinScreenSearchesAndJoinsOnlyBetweenRequests) {
    // A search, and no second one while it runs.
    Click(ScreenId::NetworkJoin, 3);
    EXPECT_EQ(g_clientPacket.state, ClientState::Searching);
    EXPECT_EQ(g_gameMode, GameMode::Client);
    EXPECT_EQ(g_lanRequestTimer, 1.0f);
    EXPECT_NE(g_lanSocket, INVALID_SOCKET);
    g_lanRequestTimer = 0.4f;
    Click(ScreenId::NetworkJoin, 3);
    EXPECT_EQ(g_lanRequestTimer, 0.4f);
    EXPECT_NE(g_menuFadeClock, 0);

    // A listed host is joined once the search is over; an empty row does nothing.
    g_foundHosts[1] = FoundHost{33, HostState::WaitingForClient, 2, LanAddress(0x0100007fu, 2000)};
    Click(ScreenId::NetworkJoin, 1);
    EXPECT_EQ(g_clientPacket.state, ClientState::Searching) << "the search still runs";
    g_lanRequestTimer = -0.01f;
    Click(ScreenId::NetworkJoin, 0);
    EXPECT_EQ(g_clientPacket.state, ClientState::Searching);
    EXPECT_NE(g_menuFadeClock, 0);
    const SOCKADDR_IN chosen = g_foundHosts[1].address;
    Click(ScreenId::NetworkJoin, 1);
    EXPECT_EQ(g_clientPacket.state, ClientState::JoinRequested);
    EXPECT_TRUE(SameLanAddress(g_chosenHostAddress, chosen));
    EXPECT_EQ(g_lanRequestTimer, 1.0f);
    EXPECT_EQ(g_menuFadeClock, 0);

    // Back while the join request runs: the request ends there, its socket closed, and the list and the
    // host's record are emptied.
    g_foundHosts[0] = FoundHost{12, HostState::WaitingForClient, 1, chosen};
    g_hostPacket.hostId = 12;
    Click(ScreenId::NetworkJoin, 4);
    EXPECT_EQ(g_screenState, ScreenId::NetworkMenu);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_LT(g_lanRequestTimer, 0);
    EXPECT_EQ(g_clientPacket.state, ClientState::Idle);
    EXPECT_EQ(g_hostPacket.hostId, 0u);
    EXPECT_EQ(g_hostPacket.state, HostState::Idle);
    for (const FoundHost& h : g_foundHosts) {
        EXPECT_EQ(h.hostId, 0u);
        EXPECT_EQ(h.hostState, HostState::Idle);
    }
}

TEST_F(NetworkScreensTest, AClientThatLeavesByThePauseScreensExitClosesItsSocket) {
    UdpPeer host;
    g_foundHosts[0] = FoundHost{5, HostState::WaitingForClient, 2, LoopbackLanAddress(host.Port())};
    Click(ScreenId::NetworkJoin, 0);
    std::vector<uint8_t> bytes;
    uint16_t client = 0;
    ASSERT_TRUE(host.Receive(&bytes, 200, nullptr, &client));
    HostPacket accepted = SampleHostPacket();
    accepted.state = HostState::ClientAccepted;
    accepted.hostId = 5;
    accepted.mapNumber = 2;
    host.Send(PacketBytes(accepted), kLoopback, client);
    usleep(20000);
    RunLanRequestCountdown();
    ASSERT_EQ(g_screenState, ScreenId::InGame);
    ASSERT_EQ(g_clientPacket.state, ClientState::InGame);
    ASSERT_NE(g_lanSocket, INVALID_SOCKET);

    ClickAt(ScreenId::Pause, kItemX, 438);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_EQ(g_clientPacket.state, ClientState::Idle);
    EXPECT_EQ(g_hostPacket.state, HostState::Idle);
}
