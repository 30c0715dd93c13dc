#include "tests/support/lan_samples.h"

#include <cstring>

#include "lan/packet_wire.h"

namespace {
// Distinct values: record r's float field f is r * 1000 + f + a quarter.
PlayerSnapshot SampleSnapshot(int r) {
    PlayerSnapshot s = {};
    float next = float(r * 1000) + 1.25f;
    auto f = [&next]() { return next += 1.0f; };
    auto v = [&f]() {
        Vector3 x(f(), f(), f());
        x.w = f();
        return x;
    };
    s.health = f();
    s.deathTimer = f();
    s.animTimer = f();
    s.pitch = f();
    s.position = v();
    if (r == 0) s.viewDir = v();
    s.flatForward = v();
    s.strafeAxis = v();
    s.forwardPush = v();
    s.velocity = v();
    s.strafePush = v();
    s.bobPhase = f();
    s.weaponRaise = f();
    s.fireTimer = f();
    s.weapon = r == 0 ? 2 : 3;
    s.shownWeapon = r == 0 ? 3 : 1;
    s.raiseOffset = f();
    s.recoilPhase = f();
    for (int i = 0; i < 10; ++i) s.ammo[i] = r * 100 + i * 7 + 1;
    s.hurtFlash = f();
    s.alive = 1;
    s.moveState = r == 0 ? 2 : 4;
    s.deadFlag = r == 0 ? 0 : 2;
    s.headPitchDeg = f();
    s.yawDeg = f();
    return s;
}
}  // namespace

HostPacket SampleHostPacket() {
    HostPacket p = {};
    p.state = HostState::InGame;
    p.players[0] = SampleSnapshot(0);
    p.players[1] = SampleSnapshot(1);
    p.clientClockEcho = 12.5f;
    p.hostClock = 13.75f;
    p.hostId = 417;
    p.mapNumber = 7;
    p.frags[0] = 3;
    p.frags[1] = 11;
    const int32_t kinds[] = {NetEventKind::ShotPlayer0 + 2, NetEventKind::HitEffect, NetEventKind::StillPlayer1};
    for (int i = 0; i < kNetEventCount; ++i) {
        NetEvent& e = p.events[i];
        e.kind = i < 3 ? kinds[i] : NetEventKind::Free;
        e.position = Vector3(-5.5f - i, 2.0f + i, 40.25f + i);
        e.position.w = 0.5f * i;
        e.handled = uint8_t(i % 2);
    }
    return p;
}

ClientPacket SampleClientPacket() {
    ClientPacket p = {};
    p.state = ClientState::InGame;
    p.viewDir[0] = 0.6f;
    p.viewDir[1] = -0.25f;
    p.viewDir[2] = 0.75f;
    p.pitch = -0.5f;
    p.clientClock = 31.5f;
    p.hostClockEcho = 13.75f;
    for (int i = 0; i < kClientKeyCount; ++i) p.keys[i] = i % 3 == 0 ? KeyState::Pressed : KeyState::Released;
    p.clientId = 93;
    return p;
}

std::vector<uint8_t> PacketBytes(const HostPacket& packet) {
    uint8_t bytes[kHostPacketBytes];
    WriteHostPacket(packet, bytes);
    return std::vector<uint8_t>(bytes, bytes + sizeof bytes);
}

std::vector<uint8_t> PacketBytes(const ClientPacket& packet) {
    uint8_t bytes[kClientPacketBytes];
    WriteClientPacket(packet, bytes);
    return std::vector<uint8_t>(bytes, bytes + sizeof bytes);
}

std::vector<uint8_t> SampleHostBytes() { return PacketBytes(SampleHostPacket()); }

std::vector<uint8_t> SampleClientBytes() { return PacketBytes(SampleClientPacket()); }

std::vector<std::vector<uint8_t>> AtEveryOtherLength(std::vector<uint8_t> datagram, uint8_t fill) {
    const size_t own = datagram.size();
    datagram.resize(1500, fill);
    std::vector<std::vector<uint8_t>> cut;
    for (size_t n = 0; n <= 1500; ++n)
        if (n != own) cut.emplace_back(datagram.begin(), datagram.begin() + n);
    return cut;
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

void PutF32(std::vector<uint8_t>& bytes, size_t at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutU32(bytes, at, bits);
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    return v;
}

float GetF32(const std::vector<uint8_t>& bytes, size_t at) {
    const uint32_t bits = GetU32(bytes, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}
