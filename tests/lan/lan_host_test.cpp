// The LAN host on a real socket, with test sockets for clients: who it answers, the join handshake, the
// send pacing, and datagrams it must not take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "lan/lan_client.h"
#include "lan/lan_host.h"
#include "lan/lan_socket.h"
#include "lan/packet_wire.h"
#include "render/renderer.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "tests/support/lan_loopback.h"
#include "tests/support/lan_samples.h"
#include "tests/support/private_network.h"
#include "tests/support/udp_peer.h"
#include "tests/support/world_fixture.h"
#include "world/game_mode.h"
#include "world/player.h"

namespace {
ClientPacket ClientSaying(uint32_t state, uint32_t id) {
    ClientPacket p = SampleClientPacket();
    p.state = state;
    p.clientId = id;
    for (uint32_t& key : p.keys) key = KeyState::Released;
    return p;
}

class LanHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<TestWorld>();
        g_gameMode = GameMode::Host;
        world_->PlacePlayer(Vector3(0, 0, 0), Vector3(1, 0, 0));
        Player& waiting = world_->PlaceOpponent(Vector3(0, 0, 20), Vector3(1, 0, 0));
        waiting.health = -100;  // as the level load leaves the client's player until it joins
        world_->SetSpawnPoints({Vector3(30, 0, 30), Vector3(-30, 0, 30), Vector3(30, 0, -30), Vector3(-30, 0, -30),
                                Vector3(50, 0, 0), Vector3(-50, 0, 0), Vector3(0, 0, 50), Vector3(0, 0, -50),
                                Vector3(60, 0, 60), Vector3(-60, 0, -60)},
                               10);
        g_networkId = 321;
        g_levelNumber = 6;
        g_frameTime = 0.5f;
        g_sendClock = 0;
        StartLanHost(kLanPort);
        ASSERT_NE(g_lanSocket, INVALID_SOCKET);
    }
    void TearDown() override {
        StopLan();
        world_.reset();
        g_sendClock = 0;
    }

    // One host step after the datagrams have had time to arrive.
    static void Step() {
        usleep(20000);
        UpdateLanHost(kLanPort);
    }
    // The host's answer to this peer, if one came.
    static bool Answer(UdpPeer& peer, HostPacket* out, int timeoutMs = 200) {
        std::vector<uint8_t> bytes;
        if (!peer.Receive(&bytes, timeoutMs)) return false;
        return ReadHostPacket(bytes.data(), bytes.size(), out);
    }

    std::unique_ptr<TestWorld> world_;
};
}  // namespace

TEST_F(LanHostTest, AWaitingHostAnswersEverySearchThenOnlyTheClientItAccepted) {
    UdpPeer a, b;
    ASSERT_TRUE(a.Ok() && b.Ok());
    HostPacket answer;

    for (UdpPeer* peer : {&a, &b}) {
        peer->Send(PacketBytes(ClientSaying(ClientState::Searching, peer == &a ? 11 : 12)), kLoopback, kLanPort);
        Step();
        ASSERT_TRUE(Answer(*peer, &answer));
        EXPECT_EQ(answer.state, HostState::WaitingForClient);
        EXPECT_EQ(answer.hostId, 321u);
        EXPECT_EQ(answer.mapNumber, 6u);
        for (const NetEvent& e : answer.events) {
            if (e.kind == NetEventKind::Free) continue;
            EXPECT_EQ(e.kind, NetEventKind::StillPlayer0);
        }
    }

    a.Send(PacketBytes(ClientSaying(ClientState::JoinRequested, 11)), kLoopback, kLanPort);
    Step();
    ASSERT_TRUE(Answer(a, &answer));
    EXPECT_EQ(answer.state, HostState::ClientAccepted);
    EXPECT_EQ(g_acceptedClientId, 11);

    // Another client is neither answered nor taken, even with the accepted client's id.
    for (uint32_t id : {12u, 11u}) {
        b.Send(PacketBytes(ClientSaying(ClientState::JoinRequested, id)), kLoopback, kLanPort);
        Step();
        EXPECT_FALSE(Answer(b, &answer, 50)) << id;
        EXPECT_EQ(g_hostPacket.state, HostState::ClientAccepted);
        EXPECT_EQ(g_acceptedClientId, 11);
    }
    // From the accepted client's address, another client's id: not answered.
    a.Drain();
    a.Send(PacketBytes(ClientSaying(ClientState::JoinRequested, 12)), kLoopback, kLanPort);
    Step();
    EXPECT_FALSE(Answer(a, &answer, 50));
    EXPECT_EQ(g_acceptedClientId, 11);

    // The accepted client in game: both players spawn and the client's keys move its player.
    EXPECT_LT(g_players[1].health, 0);
    ClientPacket playing = ClientSaying(ClientState::InGame, 11);
    a.Send(PacketBytes(playing), kLoopback, kLanPort);
    Step();
    ASSERT_TRUE(Answer(a, &answer));
    EXPECT_EQ(answer.state, HostState::InGame);
    EXPECT_EQ(g_players[0].health, 100);
    EXPECT_EQ(g_players[1].health, 100);
    EXPECT_EQ(answer.players[1].health, 100);
    playing.keys[ClientKeyIndex::Forward] = KeyState::Pressed;
    a.Send(PacketBytes(playing), kLoopback, kLanPort);
    Step();
    EXPECT_GT(g_players[1].forwardPush.Length(), 0);
    a.Drain();
}

TEST_F(LanHostTest, AClientThatFillsItsIdAndKeysLateFindsAndJoinsTheHost) {
    // A program that has not played yet may send its first search with id 0 and every key 0; its keys
    // stay 0 until its first game. The same shape in a join or a game is refused.
    UdpPeer a;
    HostPacket answer;
    ClientPacket first = {};
    first.state = ClientState::Searching;
    for (uint32_t state : {ClientState::JoinRequested, ClientState::InGame}) {
        ClientPacket shaped = first;
        shaped.state = state;
        a.Send(PacketBytes(shaped), kLoopback, kLanPort);
        Step();
        EXPECT_FALSE(Answer(a, &answer, 50)) << state;
    }
    // The host's answer to one packet: its state, or 0 for none.
    const auto answerTo = [&](const ClientPacket& packet) {
        a.Send(PacketBytes(packet), kLoopback, kLanPort);
        Step();
        return Answer(a, &answer) ? answer.state : 0u;
    };
    EXPECT_EQ(answerTo(first), HostState::WaitingForClient);
    ClientPacket join = first;
    join.state = ClientState::JoinRequested;
    join.clientId = 77;
    EXPECT_EQ(answerTo(join), HostState::ClientAccepted);
    ClientPacket playing = join;
    playing.state = ClientState::InGame;
    EXPECT_EQ(answerTo(playing), HostState::InGame);
}

TEST_F(LanHostTest, TheHostSendsWhenADatagramArrivesOrTheClockIsDue) {
    UdpPeer a;
    HostPacket answer;
    // Nobody has spoken yet: the clock runs, nothing is sent, yet the queue is handed over.
    g_sendClock = 1;
    UpdateLanHost(kLanPort);
    EXPECT_EQ(g_hostSentThisFrame, 1);
    EXPECT_NEAR(g_sendClock, 0.1f, 1e-6f);
    g_hostSentThisFrame = 0;

    // A datagram with the clock at 0.3: answered at once, the clock at -0.7 plus this frame's growth.
    g_sendClock = 0.3f;
    a.Send(PacketBytes(ClientSaying(ClientState::Searching, 40)), kLoopback, kLanPort);
    Step();
    ASSERT_TRUE(Answer(a, &answer));
    EXPECT_NEAR(g_sendClock, -0.7f + 0.1f, 1e-6f);

    // No datagram and the clock below 1: nothing; once it reaches 1 the last sender hears again.
    g_sendClock = 0.5f;
    Step();
    EXPECT_FALSE(Answer(a, &answer, 50));
    EXPECT_NEAR(g_sendClock, 0.6f, 1e-6f);
    g_sendClock = 1.0f;
    Step();
    EXPECT_TRUE(Answer(a, &answer));
}

TEST_F(LanHostTest, AFloodWhileWaitingBanksNoSendsAgainstALaterGame) {
    // A search in every frame: each frame sends and takes 1 off the clock, more than a frame adds.
    UdpPeer a;
    for (int frame = 0; frame < 50; ++frame) {
        a.Send(PacketBytes(ClientSaying(ClientState::Searching, 40)), kLoopback, kLanPort);
        Step();
        ASSERT_NEAR(g_sendClock, -0.9f, 1e-6f) << frame;  // -1, and this frame's growth
    }
    EXPECT_EQ(a.Drain(), 50);

    // A later game of this run, as a client: its join request goes out again as soon as in any game.
    StopLan();
    UdpPeer host;
    g_foundHosts[0] = FoundHost{5, HostState::WaitingForClient, 3, LoopbackLanAddress(host.Port())};
    g_chosenHostAddress = g_foundHosts[0].address;
    g_clientPacket.state = ClientState::JoinRequested;
    StartLanClient(kLanPort, 0);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(host.Receive(&bytes, 200));
    g_frameTime = 5;  // frames of 50 ms: the clock grows by 1 in each
    int frames = 0;
    while (!host.Receive(&bytes, 0) && frames < 10) {
        UpdateLanClient(kLanPort);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(LanHostTest, AFullQueueIsTakenAFramesShareAtATime) {
    UdpPeer flooder;
    for (int i = 0; i < kMostLanDatagramsPerFrame + 30; ++i) flooder.Send({uint8_t(i)}, kLoopback, kLanPort);
    UpdateLanHost(kLanPort);
    EXPECT_EQ(DrainLanSocket(), 30);
}

TEST_F(LanHostTest, DatagramsOfAnyLengthOrWithBadFieldsChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::function<void(std::vector<uint8_t>&)>> spoilers = {
        [](std::vector<uint8_t>& b) { PutU32(b, 0, 2); },            // no client state
        [](std::vector<uint8_t>& b) { PutU32(b, 404, 0); },          // id 0
        [](std::vector<uint8_t>& b) { PutU32(b, 404, 0xffffffff); },  // huge id
        [](std::vector<uint8_t>& b) { PutU32(b, 204, 7); },          // key word 7
        [nan](std::vector<uint8_t>& b) { PutF32(b, 4, nan); },       // NaN view
        [](std::vector<uint8_t>& b) { PutF32(b, 16, 1e30f); },       // huge pitch
        [](std::vector<uint8_t>& b) { PutF32(b, 16, 1.102f); },      // pitch past the mouse look's
        [](std::vector<uint8_t>& b) {  // a view far off, pitched far up
            PutF32(b, 4, 1e9f);
            PutF32(b, 8, 0);
            PutF32(b, 12, 1e9f);
            PutF32(b, 16, 1e9f);
        },
        [](std::vector<uint8_t>& b) { PutF32(b, 196, -0.01f); },  // a clock before the start
    };
    UdpPeer accepted, other;
    // First while the host waits, from anyone; then from the accepted client's own socket.
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined);
        if (joined) {
            accepted.Send(PacketBytes(ClientSaying(ClientState::JoinRequested, 11)), kLoopback, kLanPort);
            Step();
            ASSERT_EQ(g_hostPacket.state, HostState::ClientAccepted);
        }
        accepted.Drain();
        const ClientPacket packetBefore = g_clientPacket;
        const SOCKADDR_IN peerBefore = g_hostPeerAddress;
        const uint32_t stateBefore = g_hostPacket.state;
        g_sendClock = 0;

        // A join request that would be taken at its exact length, at every other length.
        std::vector<std::vector<uint8_t>> hostile =
            AtEveryOtherLength(PacketBytes(ClientSaying(ClientState::JoinRequested, 12)), 0x41);
        for (const auto& spoil : spoilers) {
            std::vector<uint8_t> bytes = PacketBytes(ClientSaying(ClientState::JoinRequested, 12));
            spoil(bytes);
            hostile.push_back(bytes);
        }
        UdpPeer& sender = joined ? accepted : other;
        sender.SendInBatches(hostile, kLoopback, kLanPort, [] {
            g_frameTime = 0.1f;  // the clock stays below 1 all through
            Step();
        });
        EXPECT_EQ(std::memcmp(&g_clientPacket, &packetBefore, sizeof packetBefore), 0);
        EXPECT_TRUE(SameLanAddress(g_hostPeerAddress, peerBefore));
        EXPECT_EQ(g_hostPacket.state, stateBefore);
        EXPECT_EQ(g_acceptedClientId, joined ? 11 : -1);
        EXPECT_EQ(accepted.Drain() + other.Drain(), 0) << "no answer to a datagram not taken";
    }
}

TEST_F(LanHostTest, WithoutItsPortTheHostPlaysAloneAndTouchesNoSocket) {
    // The squatter takes the port, and the lowest free descriptor: the one the host's socket had.
    StopLan();
    UdpPeer squatter(0, kLanPort);
    ASSERT_TRUE(squatter.Ok());
    StartLanHost(kLanPort);
    EXPECT_EQ(g_lanSocket, INVALID_SOCKET);
    EXPECT_EQ(g_acceptedClientId, -1);
    UdpPeer client;
    client.Send(PacketBytes(ClientSaying(ClientState::Searching, 40)), kLoopback, kLanPort);
    g_sendClock = 1;
    const float fireTimerBefore = g_players[0].fireTimer;
    Step();
    EXPECT_GT(g_players[0].fireTimer, fireTimerBefore) << "the game tick still runs";
    EXPECT_EQ(g_hostSentThisFrame, 1);
    // Closing again, with nothing open, leaves the squatter's socket alone: the search waits there.
    CloseLanSocket();
    StopLan();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(squatter.Receive(&bytes, 200));
    EXPECT_EQ(bytes, PacketBytes(ClientSaying(ClientState::Searching, 40)));
    EXPECT_EQ(client.Drain(), 0);
}
