#pragma once
// 127.0.0.1 and a port as the game's own address records hold them, for comparing with what the LAN code
// keeps of a peer; and what waits on the game's own socket.
#include <cstdint>
#include <cstring>

#include "lan/lan_socket.h"

inline SOCKADDR_IN LoopbackLanAddress(uint16_t port) {
    const uint8_t octets[4] = {127, 0, 0, 1};
    uint32_t network;
    std::memcpy(&network, octets, 4);
    return LanAddress(network, port);
}

// Reads off everything pending on g_lanSocket; returns how many datagrams there were.
inline int DrainLanSocket() {
    int n = 0;
    LanDatagram d;
    while (ReceiveLanDatagram(&d)) ++n;
    return n;
}
