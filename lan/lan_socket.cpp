#include "lan/lan_socket.h"

#include <cstring>

#include "state/lan_packets.h"

SOCKET g_lanSocket = INVALID_SOCKET;
float g_sendClock = 0;

namespace {
// UDP carries at most 65507 bytes.
uint8_t s_scratch[65536];
}  // namespace

bool OpenLanSocket() {
    CloseLanSocket();
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 0), &data) != 0 || data.wVersion != MAKEWORD(2, 0)) return false;
    g_lanSocket = socket(AF_INET, SOCK_DGRAM, 0);
    if (g_lanSocket == INVALID_SOCKET) return false;
    u_long nonBlocking = 1;
    ioctlsocket(g_lanSocket, FIONBIO, &nonBlocking);
    return true;
}

void AllowLanBroadcast() {
    const int broadcast = 1;
    setsockopt(g_lanSocket, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&broadcast), sizeof broadcast);
}

void CloseLanSocket() {
    if (g_lanSocket == INVALID_SOCKET) return;
    closesocket(g_lanSocket);
    g_lanSocket = INVALID_SOCKET;
}

void ShutdownLan() {
    g_clientPacket.state = ClientState::Idle;
    g_hostPacket.state = HostState::Idle;
    WSACleanup();
}

void StopLan() {
    CloseLanSocket();
    ShutdownLan();
}

bool ReceiveLanDatagram(LanDatagram* out) {
    if (g_lanSocket == INVALID_SOCKET) return false;
    SOCKADDR_IN from;
    std::memset(&from, 0, sizeof from);
    int fromLength = sizeof from;
    const int n = recvfrom(g_lanSocket, reinterpret_cast<char*>(s_scratch), int(sizeof s_scratch), 0,
                           reinterpret_cast<SOCKADDR*>(&from), &fromLength);
    if (n < 0) return false;
    *out = LanDatagram{s_scratch, n, from};
    return true;
}

bool SendLanDatagram(const uint8_t* bytes, int length, const SOCKADDR_IN& to) {
    if (g_lanSocket == INVALID_SOCKET) return false;
    return sendto(g_lanSocket, reinterpret_cast<const char*>(bytes), length, 0, reinterpret_cast<const SOCKADDR*>(&to),
                  sizeof to) == length;
}

SOCKADDR_IN LanAddress(uint32_t addressNetworkOrder, uint16_t port) {
    SOCKADDR_IN a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = addressNetworkOrder;
    return a;
}

bool SameLanAddress(const SOCKADDR_IN& a, const SOCKADDR_IN& b) {
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}
