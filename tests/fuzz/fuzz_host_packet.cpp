// Any bytes as a host's datagram: a packet is taken only when every field may be held, and what is
// taken writes back to a datagram that reads the same again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lan/packet_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HostPacket packet = {};
    if (!ReadHostPacket(data, size, &packet)) return 0;
    if (size != kHostPacketBytes) std::abort();
    for (const PlayerSnapshot& s : packet.players) {
        if (s.weapon < 0 || s.weapon > 3 || s.shownWeapon < 0 || s.shownWeapon > 3) std::abort();
        if (!std::isfinite(s.health) || !std::isfinite(s.position.x)) std::abort();
    }
    if (packet.hostId < 1 || packet.hostId > 998 || packet.mapNumber < 1 || packet.mapNumber > 20) std::abort();
    uint8_t again[kHostPacketBytes];
    WriteHostPacket(packet, again);
    HostPacket reread = {};
    if (!ReadHostPacket(again, sizeof again, &reread)) std::abort();
    uint8_t third[kHostPacketBytes];
    WriteHostPacket(reread, third);
    if (std::memcmp(again, third, sizeof again) != 0) std::abort();
    return 0;
}
