// Any bytes as a client's datagram: a packet is taken only when every field holds what a client can send
// (each checked here on its own, so that a field the reader lets through unchecked stops the run), and
// what is taken writes back to a datagram that reads the same again.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lan/packet_wire.h"

namespace {
void Require(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClientPacket packet = {};
    if (!ReadClientPacket(data, size, &packet)) return 0;
    Require(size == kClientPacketBytes);
    Require(packet.state == 1 || packet.state == 50 || packet.state == 100 || packet.state == 400);
    for (float v : packet.viewDir) Require(kViewAxisRange.Holds(v));
    Require(IsViewDirection(packet.viewDir[0], packet.viewDir[1], packet.viewDir[2]));
    Require(kPitchRange.Holds(packet.pitch));
    Require(kClockRange.Holds(packet.clientClock) && kClockRange.Holds(packet.hostClockEcho));
    int unfilled = 0, keyStates = 0;
    for (uint32_t key : packet.keys) {
        unfilled += key == 0;
        keyStates += key == 1 || key == 2;
    }
    Require(unfilled == kClientKeyCount || keyStates == kClientKeyCount);
    // Id 0 only in a search.
    Require((packet.clientId >= 1 && packet.clientId <= 998) || (packet.clientId == 0 && packet.state == 50));

    uint8_t again[kClientPacketBytes];
    WriteClientPacket(packet, again);
    ClientPacket reread = {};
    Require(ReadClientPacket(again, sizeof again, &reread));
    uint8_t third[kClientPacketBytes];
    WriteClientPacket(reread, third);
    Require(std::memcmp(again, third, sizeof again) == 0);
    return 0;
}
