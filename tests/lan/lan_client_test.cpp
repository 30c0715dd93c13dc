// The LAN client on a real socket, with test sockets for hosts: the search broadcast and the list of
// hosts, the join, the game's exchange, the request countdown, and datagrams it must not take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "lan/lan_client.h"
#include "lan/lan_request.h"
#include "lan/lan_socket.h"
#include "lan/packet_wire.h"
#include "lan/snapshots.h"
#include "render/ms3d_model.h"
#include "render/renderer.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "tests/support/lan_samples.h"
#include "tests/support/lan_loopback.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/private_network.h"
#include "tests/support/udp_peer.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/player.h"

namespace {
HostPacket HostSaying(uint32_t state, uint32_t id, uint32_t map = 3) {
    HostPacket p = SampleHostPacket();
    p.state = state;
    p.hostId = id;
    p.mapNumber = map;
    for (NetEvent& e : p.events) e.kind = NetEventKind::Free;
    return p;
}

class LanClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_networkId = 654;
        g_frameTime = 1.0f;
        g_sendClock = 0;
        g_clientPacket = ClientPacket{};
        g_screenState = ScreenId::NetworkJoin;
        for (FoundHost& h : g_foundHosts) h = FoundHost{};
    }
    void TearDown() override {
        StopLan();
        g_sendClock = 0;
        g_lanRequestTimer = -1;
        g_gameMode = GameMode::SinglePlayer;
        g_screenState = ScreenId::MainMenu;
    }
    static void Step() {
        usleep(20000);
        UpdateLanClient(kLanPort);
    }
    // The next client datagram this peer hears, read; false when none or not a client packet.
    static bool Heard(UdpPeer& peer, ClientPacket* out, uint16_t* fromPort = nullptr, int timeoutMs = 200) {
        std::vector<uint8_t> bytes;
        if (!peer.Receive(&bytes, timeoutMs, nullptr, fromPort)) return false;
        return ReadClientPacket(bytes.data(), bytes.size(), out);
    }
    // A search as the join screen starts it; the host peer on the game's port hears the broadcast.
    static uint16_t Search(UdpPeer& hostOnPort) {
        g_clientPacket.state = ClientState::Searching;
        StartLanClient(kLanPort, -1);
        ClientPacket heard;
        uint16_t port = 0;
        EXPECT_TRUE(Heard(hostOnPort, &heard, &port));
        EXPECT_EQ(heard.state, ClientState::Searching);
        EXPECT_EQ(heard.clientId, 654u) << "the first search already carries the client's id";
        for (uint32_t key : heard.keys) EXPECT_EQ(key, KeyState::Released);
        return port;
    }
    // A join as the join screen starts it, of found host `slot`, which is the peer; the peer hears the
    // request. Returns the client's port.
    static uint16_t Join(UdpPeer& host, int slot) {
        g_foundHosts[slot] = FoundHost{5, HostState::WaitingForClient, 3, LoopbackLanAddress(host.Port())};
        g_chosenHostAddress = g_foundHosts[slot].address;
        g_clientPacket.state = ClientState::JoinRequested;
        g_gameMode = GameMode::Client;
        StartLanClient(kLanPort, slot);
        ClientPacket heard;
        uint16_t port = 0;
        EXPECT_TRUE(Heard(host, &heard, &port));
        EXPECT_EQ(heard.state, ClientState::JoinRequested);
        return port;
    }
};
}  // namespace

TEST_F(LanClientTest, ASearchBroadcastsAndListsTheFirstThreeWaitingHostsOnce) {
    UdpPeer h0(0, kLanPort), h1, h2, h3, h4;
    const uint16_t client = Search(h0);
    ASSERT_NE(client, 0);
    h0.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 5, 3)), kLoopback, client);
    h1.Send(PacketBytes(HostSaying(HostState::InGame, 6)), kLoopback, client);          // playing: not listed
    h2.Send(PacketBytes(HostSaying(HostState::ClientAccepted, 10)), kLoopback, client);  // taken: not listed
    h2.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 7, 8)), kLoopback, client);
    h2.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 7, 8)), kLoopback, client);  // once only
    h3.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 8, 1)), kLoopback, client);
    h4.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 9, 2)), kLoopback, client);  // a fourth: no room
    Step();
    const struct {
        uint32_t id, map;
        uint16_t port;
    } expected[3] = {{5, 3, kLanPort}, {7, 8, h2.Port()}, {8, 1, h3.Port()}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_foundHosts[i].hostId, expected[i].id);
        EXPECT_EQ(g_foundHosts[i].hostState, HostState::WaitingForClient);
        EXPECT_EQ(g_foundHosts[i].mapNumber, expected[i].map);
        EXPECT_TRUE(SameLanAddress(g_foundHosts[i].address, LoopbackLanAddress(expected[i].port)));
    }
    for (int i = 3; i < kFoundHostSlots; ++i) EXPECT_EQ(g_foundHosts[i].hostId, 0u);
    // A search sends only its broadcast.
    g_sendClock = 5;
    Step();
    EXPECT_EQ(h0.Drain(), 0);
}

TEST_F(LanClientTest, AJoinRepeatsUntilTheChosenHostAcceptsThenPlaysTheHostsLevel) {
    LevelGameDir dir;
    UdpPeer host, stranger;
    const uint16_t client = Join(host, 1);
    ClientPacket heard;
    g_sendClock = 1;
    Step();
    ASSERT_TRUE(Heard(host, &heard));  // repeated every 50 ms
    EXPECT_EQ(heard.state, ClientState::JoinRequested);

    // Only the chosen host can accept.
    stranger.Send(PacketBytes(HostSaying(HostState::ClientAccepted, 9, 2)), kLoopback, client);
    Step();
    EXPECT_EQ(g_clientPacket.state, ClientState::JoinRequested);

    host.Send(PacketBytes(HostSaying(HostState::ClientAccepted, 5, 4)), kLoopback, client);
    g_sendClock = 1;
    Step();
    EXPECT_EQ(g_clientPacket.state, ClientState::InGame);
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_EQ(g_levelNumber, 4);
    EXPECT_EQ(g_joinedHostId, 5u);
    EXPECT_GT(g_mapModel->triangleCount, 0);
    EXPECT_EQ(g_players[0].position.x, -70 + 5);
    ASSERT_TRUE(Heard(host, &heard));
    EXPECT_EQ(heard.state, ClientState::InGame);

    // In game: two host snapshots later the client stands where the host put it, and its keys go out.
    HostPacket playing = HostSaying(HostState::InGame, 5, 4);
    playing.players[1].position = Vector3(12, 1, -8);
    g_keys['D'] = 1;
    for (int send = 0; send < 2; ++send) {
        host.Send(PacketBytes(playing), kLoopback, client);
        g_sendClock = 1;
        Step();
    }
    g_keys['D'] = 0;
    g_sendClock = 0.99f;
    Step();
    EXPECT_NEAR(g_players[0].position.x, 12, 1e-4f);
    EXPECT_NEAR(g_players[0].position.z, -8, 1e-4f);
    while (Heard(host, &heard, nullptr, 50)) {}
    EXPECT_EQ(heard.keys[ClientKeyIndex::StrafeRight], KeyState::Pressed);
    UnloadLevel();
}

TEST_F(LanClientTest, AJoinedClientShowsOnlyTheSnapshotsOfTheHostItJoined) {
    LevelGameDir dir;
    UdpPeer host;
    const uint16_t client = Join(host, 0);
    host.Send(PacketBytes(HostSaying(HostState::ClientAccepted, 5, 4)), kLoopback, client);
    Step();
    ASSERT_EQ(g_joinedHostId, 5u);

    // Snapshots from the joined host, then from the same address under another host's id.
    HostPacket joined = HostSaying(HostState::InGame, 5, 4);
    joined.players[1].position = Vector3(12, 1, -8);
    HostPacket other = HostSaying(HostState::InGame, 6, 4);
    other.players[1].position = Vector3(40, 1, 40);
    for (const HostPacket* p : {&joined, &joined, &other, &other}) {
        host.Send(PacketBytes(*p), kLoopback, client);
        g_sendClock = 1;
        Step();
    }
    g_sendClock = 0.99f;
    Step();
    EXPECT_NEAR(g_players[0].position.x, 12, 1e-4f);
    EXPECT_NEAR(g_players[0].position.z, -8, 1e-4f);
    UnloadLevel();
}

TEST_F(LanClientTest, DatagramsOfAnyLengthOrWithBadFieldsChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    UdpPeer h0(0, kLanPort);
    const uint16_t client = Search(h0);
    h0.Send(PacketBytes(HostSaying(HostState::WaitingForClient, 5)), kLoopback, client);
    Step();
    ASSERT_EQ(g_foundHosts[0].hostId, 5u);

    // While searching from anyone; then, joined, from the host's own socket.
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined);
        if (joined) {
            g_chosenHostAddress = LoopbackLanAddress(kLanPort);
            g_clientPacket.state = ClientState::InGame;
            g_joinedHostId = 5;
            h0.Send(PacketBytes(HostSaying(HostState::InGame, 5)), kLoopback, client);
            Step();
            ASSERT_EQ(g_hostPacket.state, HostState::InGame);
        }
        std::vector<std::vector<uint8_t>> hostile =
            AtEveryOtherLength(PacketBytes(HostSaying(HostState::WaitingForClient, 6)), 0x42);
        const std::vector<std::pair<size_t, uint32_t>> words = {
            {0, 2}, {0, 500}, {876, 0}, {876, 1000}, {880, 0}, {880, 99}, {4 + 148, 7}, {240 + 152, 0x80000000u},
            {892, 26}, {892 + 24 * 19, 0xfffffff0u}, {4 + 220, 5}};
        for (const auto& w : words) {
            std::vector<uint8_t> bytes = PacketBytes(HostSaying(HostState::WaitingForClient, 6));
            PutU32(bytes, w.first, w.second);
            hostile.push_back(bytes);
        }
        for (size_t at : {4u, 4u + 20, 240u + 96, 672u, 892u + 4}) {
            std::vector<uint8_t> bytes = PacketBytes(HostSaying(HostState::WaitingForClient, 6));
            PutF32(bytes, at, nan);
            hostile.push_back(bytes);
        }
        // Just past what a host sends: a position beyond any level, a fall faster than any, too much health.
        for (const auto& f : std::vector<std::pair<size_t, float>>{
                 {4 + 16, 100001}, {240 + 96 + 4, -1000.5f}, {892 + 4, -100001}, {4, 200.01f}, {4 + 32, 1.02f}}) {
            std::vector<uint8_t> bytes = PacketBytes(HostSaying(HostState::WaitingForClient, 6));
            PutF32(bytes, f.first, f.second);
            hostile.push_back(bytes);
        }
        const HostPacket packetBefore = g_hostPacket;
        FoundHost hostsBefore[kFoundHostSlots];
        std::memcpy(hostsBefore, g_foundHosts, sizeof hostsBefore);
        const uint32_t stateBefore = g_clientPacket.state;
        g_sendClock = 0;
        h0.SendInBatches(hostile, kLoopback, client, [] {
            g_frameTime = 0.1f;
            Step();
        });
        EXPECT_EQ(std::memcmp(&g_hostPacket, &packetBefore, sizeof packetBefore), 0);
        EXPECT_EQ(std::memcmp(g_foundHosts, hostsBefore, sizeof hostsBefore), 0);
        EXPECT_EQ(g_clientPacket.state, stateBefore);
        for (const Player& p : g_players) EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.health));
    }
}

TEST_F(LanClientTest, AFullQueueIsTakenAFramesShareAtATime) {
    UdpPeer h0(0, kLanPort);
    const uint16_t client = Search(h0);
    for (int i = 0; i < kMostLanDatagramsPerFrame + 30; ++i) h0.Send({uint8_t(i)}, kLoopback, client);
    UpdateLanClient(kLanPort);
    EXPECT_EQ(DrainLanSocket(), 30);
}

TEST_F(LanClientTest, AFailedSendClosesTheSocketOnceAndEndsTheExchange) {
    g_clientPacket.state = ClientState::JoinRequested;
    g_chosenHostAddress = LoopbackLanAddress(0);  // no datagram can go to port 0
    g_foundHosts[0] = FoundHost{5, HostState::WaitingForClient, 3, g_chosenHostAddress};
    StartLanClient(kLanPort, 0);
    ASSERT_NE(g_lanSocket, INVALID_SOCKET);
    g_sendClock = 1.5f;
    UpdateLanClient(kLanPort);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_NEAR(g_sendClock, 0.5f, 1e-6f) << "the clock does not grow in the frame of the failure";
    UpdateLanClient(kLanPort);  // nothing to send with or receive from
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
}

TEST_F(LanClientTest, TheRequestListensForOneSecondAndAnAcceptedJoinKeepsTheSocket) {
    UdpPeer h0(0, kLanPort);
    g_lanRequestTimer = 1.0f;
    Search(h0);
    g_frameTime = 10;  // ten frames of a tenth of a second
    int frames = 0;
    while (g_lanRequestTimer >= 0 && frames < 20) {
        ASSERT_NE(g_lanSocket, INVALID_SOCKET) << frames;
        RunLanRequestCountdown();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_EQ(g_clientPacket.state, ClientState::Idle);
    EXPECT_EQ(g_hostPacket.state, HostState::Idle);

    // A join that the host accepts within the second: the request ends at once, the socket stays.
    LevelGameDir dir;
    g_screenState = ScreenId::NetworkJoin;
    g_lanRequestTimer = 1.0f;
    const uint16_t client = Join(h0, 0);
    h0.Send(PacketBytes(HostSaying(HostState::ClientAccepted, 5, 2)), kLoopback, client);
    g_frameTime = 1;
    usleep(20000);
    RunLanRequestCountdown();
    EXPECT_EQ(g_clientPacket.state, ClientState::InGame);
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_LT(g_lanRequestTimer, 0);
    EXPECT_NE(g_lanSocket, INVALID_SOCKET);
    UnloadLevel();
}
