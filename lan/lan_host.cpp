#include "lan/lan_host.h"

#include <cstring>

#include "lan/lan_socket.h"
#include "lan/packet_wire.h"
#include "lan/snapshots.h"
#include "render/renderer.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "world/game_tick.h"
#include "world/player.h"

SOCKADDR_IN g_hostPeerAddress = {};
SOCKADDR_IN g_acceptedClientAddress = {};

namespace {
const int kHostNameCapacity = 256;
// What one send after an arrival leaves of a clock below 1: a flood of datagrams may not bank sends and
// hold back the sends of a later game.
const float kLowestSendClock = -1.0f;

// The pending datagrams, up to a frame's share; true when at least one was taken in.
bool TakeClientDatagrams() {
    bool arrived = false;
    LanDatagram d;
    for (int n = 0; n < kMostLanDatagramsPerFrame && ReceiveLanDatagram(&d); ++n) {
        if (g_acceptedClientId != -1 && !SameLanAddress(d.from, g_acceptedClientAddress)) continue;
        if (!ReadClientPacket(d.bytes, size_t(d.length), &g_clientPacket)) continue;
        g_hostPeerAddress = d.from;
        arrived = true;
    }
    return arrived;
}

void RunHandshake() {
    if (g_clientPacket.state == ClientState::JoinRequested && g_hostPacket.state == HostState::WaitingForClient) {
        g_acceptedClientId = int32_t(g_clientPacket.clientId);
        g_acceptedClientAddress = g_hostPeerAddress;
        g_hostPacket.state = HostState::ClientAccepted;
    }
    if (g_clientPacket.state == ClientState::InGame && g_hostPacket.state == HostState::ClientAccepted) {
        g_hostPacket.state = HostState::InGame;
        RespawnPlayer(0);
        RespawnPlayer(1);
    }
}

void SendHostPacket() {
    // Until a client has spoken there is nobody to answer.
    if (g_hostPeerAddress.sin_family != AF_INET) return;
    uint8_t bytes[kHostPacketBytes];
    WriteHostPacket(g_hostPacket, bytes);
    SendLanDatagram(bytes, int(sizeof bytes), g_hostPeerAddress);
}
}  // namespace

void StartLanHost(uint16_t port) {
    std::memset(&g_hostPeerAddress, 0, sizeof g_hostPeerAddress);
    std::memset(&g_acceptedClientAddress, 0, sizeof g_acceptedClientAddress);
    g_acceptedClientId = -1;  // also when the socket fails: no client of an earlier game drives player 1
    if (!OpenLanSocket()) return;
    const SOCKADDR_IN any = LanAddress(INADDR_ANY, port);
    char hostName[kHostNameCapacity];
    if (bind(g_lanSocket, reinterpret_cast<const SOCKADDR*>(&any), sizeof any) != 0 ||
        gethostname(hostName, kHostNameCapacity) != 0) {
        CloseLanSocket();
        return;
    }
    AllowLanBroadcast();

    g_clientPacket.clientId = 0;
    g_hostPacket.hostId = g_networkId;
    g_hostPacket.state = HostState::WaitingForClient;
    g_hostPacket.mapNumber = uint32_t(g_levelNumber);
    g_hostPacket.frags[0] = g_hostPacket.frags[1] = 0;
    FreeNetEvents();
    g_clientPacket.state = ClientState::Idle;
}

void UpdateLanHost(uint16_t) {
    const bool arrived = TakeClientDatagrams();
    if (g_frameTime < 5) RunGameTick();
    if (g_sendClock < 1 && !arrived) {
        g_sendClock += 0.2f * g_frameTime;
        return;
    }
    RunHandshake();
    PackHostSnapshots();
    // While waiting the host answers everyone; afterwards only the accepted client.
    if (g_acceptedClientId == -1 || g_acceptedClientId == int32_t(g_clientPacket.clientId)) SendHostPacket();
    g_sendClock -= 1;
    if (g_sendClock < kLowestSendClock) g_sendClock = kLowestSendClock;
    g_hostSentThisFrame = 1;
    g_sendClock += 0.2f * g_frameTime;
}
