#include "lan/lan_client.h"

#include "lan/lan_socket.h"
#include "lan/packet_wire.h"
#include "lan/snapshots.h"
#include "render/renderer.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "world/game_mode.h"
#include "world/level.h"

FoundHost g_foundHosts[kFoundHostSlots] = {};
SOCKADDR_IN g_clientPeerAddress = {};
SOCKADDR_IN g_chosenHostAddress = {};
uint32_t g_joinedHostId = 0xFFFFFFFFu;

namespace {
bool SendClientPacket(const SOCKADDR_IN& to) {
    uint8_t bytes[kClientPacketBytes];
    WriteClientPacket(g_clientPacket, bytes);
    return SendLanDatagram(bytes, int(sizeof bytes), to);
}

// A waiting host's answer to this client's search, in the first empty listed slot unless it is listed.
void ListFoundHost(const SOCKADDR_IN& from) {
    const HostPacket& p = g_hostPacket;
    if (p.state != HostState::WaitingForClient || g_clientPacket.state != ClientState::Searching || p.hostId == 0)
        return;
    for (int i = 0; i < kListedHostSlots; ++i)
        if (g_foundHosts[i].hostId == p.hostId) return;
    for (int i = 0; i < kListedHostSlots; ++i) {
        if (g_foundHosts[i].hostId != 0) continue;
        g_foundHosts[i] = FoundHost{p.hostId, p.state, p.mapNumber, from};
        return;
    }
}

// The pending datagrams, up to a frame's share.
void TakeHostDatagrams() {
    LanDatagram d;
    for (int n = 0; n < kMostLanDatagramsPerFrame && ReceiveLanDatagram(&d); ++n) {
        // A search hears every host; a join and a game only the chosen one.
        const bool searching = g_clientPacket.state == ClientState::Searching;
        if (!searching && !SameLanAddress(d.from, g_chosenHostAddress)) continue;
        if (!ReadHostPacket(d.bytes, size_t(d.length), &g_hostPacket)) continue;
        g_clientPeerAddress = d.from;
        ListFoundHost(d.from);
    }
}

void JoinAcceptedGame() {
    g_clientPacket.state = ClientState::InGame;
    g_joinedHostId = g_hostPacket.hostId;
    g_gameMode = GameMode::Client;
    g_levelNumber = int32_t(g_hostPacket.mapNumber);
    StartLevel(g_levelNumber);
}
}  // namespace

void StartLanClient(uint16_t port, int32_t target) {
    if (!OpenLanSocket()) return;
    g_clientPeerAddress = LanAddress(INADDR_ANY, port);
    // This client's id and released keys from the first datagram on, so that every datagram it sends is
    // one a host takes.
    g_clientPacket.clientId = g_networkId;
    for (uint32_t& key : g_clientPacket.keys) key = KeyState::Released;
    if (target < 0) {
        AllowLanBroadcast();
        SendClientPacket(LanAddress(INADDR_BROADCAST, port));
    } else if (target < kListedHostSlots) {
        SendClientPacket(g_foundHosts[target].address);
    }
    g_joinedHostId = 0xFFFFFFFFu;
    ForgetFoundHosts();
}

void ForgetFoundHosts() {
    g_hostPacket.hostId = 0;
    g_hostPacket.state = HostState::Idle;
    for (FoundHost& host : g_foundHosts) {
        host.hostId = 0;
        host.hostState = HostState::Idle;
    }
}

void UpdateLanClient(uint16_t) {
    TakeHostDatagrams();
    if (g_hostPacket.state == HostState::ClientAccepted && g_clientPacket.state == ClientState::JoinRequested)
        JoinAcceptedGame();
    if (g_hostPacket.state == HostState::InGame && g_clientPacket.state == ClientState::InGame &&
        g_joinedHostId == g_hostPacket.hostId) {
        ApplyHostSnapshots();
        PackClientInput();
    }
    if (g_sendClock >= 1 && g_clientPacket.state != ClientState::Searching) {
        g_sendClock -= 1;
        g_clientPeerAddress = g_chosenHostAddress;
        // A failed send ends the exchange: the socket closes once and nothing more is sent or taken in.
        if (!SendClientPacket(g_clientPeerAddress)) {
            CloseLanSocket();
            return;
        }
        ShiftSnapshotHistory();
    }
    g_sendClock += 0.2f * g_frameTime;
}
