// The client's datagram: 408 bytes.
#include "lan/packet_wire.h"
#include "lan/wire_internal.h"

namespace {
enum : size_t {
    kClientState = 0,
    kClientViewDir = 4,      // three f32
    kClientPitch = 16,
    kClientReserved1 = 20,   // 176 bytes
    kClientClock = 196,
    kClientHostClockEcho = 200,
    kClientKeys = 204,       // eight u32
    kClientReserved2 = 236,  // 168 bytes
    kClientId = 404,
};
static_assert(kClientReserved1 + 176 == kClientClock, "176 reserved bytes");
static_assert(kClientKeys + kClientKeyCount * 4 == kClientReserved2, "the keys end at the second reserve");
static_assert(kClientReserved2 + 168 == kClientId, "168 reserved bytes");
static_assert(kClientId + 4 == kClientPacketBytes, "a client packet is 408 bytes");

bool IsClientState(uint32_t s) {
    return s == ClientState::Idle || s == ClientState::Searching || s == ClientState::JoinRequested ||
           s == ClientState::InGame;
}

// Each key Released or Pressed, or all eight 0 as a client sends them before its first game.
bool AreKeyWords(const uint32_t (&keys)[kClientKeyCount]) {
    bool unfilled = true, keyStates = true;
    for (uint32_t key : keys) {
        unfilled = unfilled && key == 0;
        keyStates = keyStates && (key == KeyState::Released || key == KeyState::Pressed);
    }
    return unfilled || keyStates;
}

template <class Io, class P>
void WalkClientPacket(Io& io, P& p) {
    io.U32(kClientState, p.state);
    io.Check(IsClientState(p.state));
    for (size_t i = 0; i < 3; ++i) io.F32(kClientViewDir + 4 * i, p.viewDir[i], kViewAxisRange);
    io.Check(IsViewDirection(p.viewDir[0], p.viewDir[1], p.viewDir[2]));
    io.F32(kClientPitch, p.pitch, kPitchRange);
    io.F32(kClientClock, p.clientClock, kClockRange);
    io.F32(kClientHostClockEcho, p.hostClockEcho, kClockRange);
    for (size_t i = 0; i < kClientKeyCount; ++i) io.U32(kClientKeys + 4 * i, p.keys[i]);
    io.Check(AreKeyWords(p.keys));
    io.U32(kClientId, p.clientId);
    io.Check(IsNetworkId(p.clientId) || (p.clientId == 0 && p.state == ClientState::Searching));
}
}  // namespace

void WriteClientPacket(const ClientPacket& packet, uint8_t (&out)[kClientPacketBytes]) {
    std::memset(out, 0, sizeof out);
    WireWriter writer(out);
    WalkClientPacket(writer, packet);
}

bool ReadClientPacket(const uint8_t* data, size_t length, ClientPacket* out) {
    if (!data || length != kClientPacketBytes) return false;
    ClientPacket packet = {};
    WireReader reader(data);
    WalkClientPacket(reader, packet);
    if (!reader.Ok()) return false;
    *out = packet;
    return true;
}
