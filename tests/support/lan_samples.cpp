#include "tests/support/lan_samples.h"

#include <cstring>

#include "lan/packet_wire.h"

namespace {
Vector3 WithW(float x, float y, float z, float w) {
    Vector3 v(x, y, z);
    v.w = w;
    return v;
}

// Distinct values within the fields' ranges; record 1's differ from record 0's.
PlayerSnapshot SampleSnapshot(int r) {
    PlayerSnapshot s = {};
    const float d = float(r);
    s.health = 75.5f - 20 * d;
    s.deathTimer = 2.25f + d;
    s.animTimer = 4.75f + d;
    s.pitch = -0.375f + d;
    s.position = WithW(-61.5f + d, 3.25f, -104.75f + d, 7.5f + d);
    if (r == 0) s.viewDir = WithW(0.48f, 0.6f, 0.64f, 0.03125f);  // length 1
    s.flatForward = WithW(0.375f, 0.015625f * d, 0.5f, 0.1875f);
    s.strafeAxis = WithW(-0.5625f, 0.0625f, 0.4375f + 0.25f * d, 0.3125f);
    s.forwardPush = WithW(3.75f, 0.25f, 5.0f - d, 0.4375f);
    s.velocity = WithW(1.5f, -2.5f - d, 3.5f, 0.5625f);
    s.strafePush = WithW(-5.5f, 0.75f, 4.25f + d, 0.6875f);
    s.bobPhase = 123.5f + d;
    s.weaponRaise = 0.625f - 1.5f * d;
    s.fireTimer = 9.75f + d;
    s.weapon = r == 0 ? 2 : 3;
    s.shownWeapon = r == 0 ? 3 : 1;
    s.raiseOffset = -0.3125f - 0.25f * d;
    s.recoilPhase = 1.75f + 0.5f * d;
    for (int i = 0; i < 4; ++i) s.ammo[i] = r * 100 + i * 7 + 1;
    s.hurtFlash = 0.8125f - 0.5f * d;
    s.alive = 1;
    s.moveState = r == 0 ? 2 : 4;
    s.deadFlag = r == 0 ? 0 : 2;
    s.headPitchDeg = 11.25f + d;
    s.yawDeg = -47.5f + 100 * d;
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
    p.frags[0] = 1;
    p.frags[1] = 0;
    const int32_t kinds[] = {NetEventKind::ShotPlayer0 + 2, NetEventKind::HitEffect, NetEventKind::StillPlayer1};
    for (int i = 0; i < kNetEventCount; ++i) {
        NetEvent& e = p.events[i];
        e.kind = i < 3 ? kinds[i] : NetEventKind::Free;
        e.position = WithW(-5.5f - i, 2.0f + i, 40.25f + i, 0.5f * i);
        e.handled = uint8_t(i % 2);
    }
    return p;
}

ClientPacket SampleClientPacket() {
    ClientPacket p = {};
    p.state = ClientState::InGame;
    p.viewDir[0] = 0.6f;  // length 1
    p.viewDir[1] = -0.48f;
    p.viewDir[2] = 0.64f;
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
