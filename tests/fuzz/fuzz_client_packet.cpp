// Any bytes as a client's datagram: a packet is taken only when every field may be held, and what is
// taken writes back to a datagram that reads the same again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lan/packet_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClientPacket packet = {};
    if (!ReadClientPacket(data, size, &packet)) return 0;
    if (size != kClientPacketBytes) std::abort();
    if (packet.clientId < 1 || packet.clientId > 998) std::abort();
    for (uint32_t key : packet.keys)
        if (key != KeyState::Released && key != KeyState::Pressed) std::abort();
    for (float v : packet.viewDir)
        if (!std::isfinite(v)) std::abort();
    uint8_t again[kClientPacketBytes];
    WriteClientPacket(packet, again);
    ClientPacket reread = {};
    if (!ReadClientPacket(again, sizeof again, &reread)) std::abort();
    uint8_t third[kClientPacketBytes];
    WriteClientPacket(reread, third);
    if (std::memcmp(again, third, sizeof again) != 0) std::abort();
    return 0;
}
