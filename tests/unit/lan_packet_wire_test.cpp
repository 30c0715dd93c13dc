// The two LAN datagrams byte for byte, and what a reader refuses: anything but the exact length, a field
// out of its range, a float that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "lan/packet_wire.h"
#include "tests/support/lan_samples.h"

namespace {
// One field on the wire: its offset, its width (4 or 1) and the bits it must hold.
struct WireField {
    size_t offset;
    size_t width;
    uint32_t bits;
};

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

void AddVector(std::vector<WireField>& out, size_t at, const Vector3& v) {
    for (int i = 0; i < 4; ++i) out.push_back({at + 4 * size_t(i), 4, Bits((&v.x)[i])});
}

// The snapshot's offsets as the format gives them.
void AddSnapshot(std::vector<WireField>& out, size_t at, const PlayerSnapshot& s, bool withViewDir) {
    const std::pair<size_t, float> floats[] = {
        {0, s.health},         {4, s.deathTimer},  {8, s.animTimer},     {12, s.pitch},
        {128, s.bobPhase},     {140, s.weaponRaise}, {144, s.fireTimer}, {156, s.raiseOffset},
        {160, s.recoilPhase},  {212, s.hurtFlash}, {228, s.headPitchDeg}, {232, s.yawDeg},
    };
    for (const auto& f : floats) out.push_back({at + f.first, 4, Bits(f.second)});
    AddVector(out, at + 16, s.position);
    if (withViewDir) AddVector(out, at + 32, s.viewDir);
    AddVector(out, at + 48, s.flatForward);
    AddVector(out, at + 64, s.strafeAxis);
    AddVector(out, at + 80, s.forwardPush);
    AddVector(out, at + 96, s.velocity);
    AddVector(out, at + 112, s.strafePush);
    const std::pair<size_t, int32_t> ints[] = {
        {148, s.weapon}, {152, s.shownWeapon}, {216, s.alive}, {220, s.moveState}, {224, s.deadFlag},
    };
    for (const auto& i : ints) out.push_back({at + i.first, 4, uint32_t(i.second)});
    for (size_t i = 0; i < 10; ++i) out.push_back({at + 164 + 4 * i, 4, uint32_t(s.ammo[i])});
}

std::vector<WireField> HostFields(const HostPacket& p) {
    std::vector<WireField> f = {{0, 4, p.state},          {668, 4, Bits(p.clientClockEcho)},
                                {672, 4, Bits(p.hostClock)}, {876, 4, p.hostId},
                                {880, 4, p.mapNumber},     {884, 4, p.frags[0]},
                                {888, 4, p.frags[1]}};
    AddSnapshot(f, 4, p.players[0], true);
    AddSnapshot(f, 240, p.players[1], false);
    for (size_t i = 0; i < kNetEventCount; ++i) {
        const size_t at = 892 + 24 * i;
        f.push_back({at, 4, uint32_t(p.events[i].kind)});
        AddVector(f, at + 4, p.events[i].position);
        f.push_back({at + 20, 1, p.events[i].handled});
    }
    return f;
}

std::vector<WireField> ClientFields(const ClientPacket& p) {
    std::vector<WireField> f = {{0, 4, p.state},
                                {4, 4, Bits(p.viewDir[0])},
                                {8, 4, Bits(p.viewDir[1])},
                                {12, 4, Bits(p.viewDir[2])},
                                {16, 4, Bits(p.pitch)},
                                {196, 4, Bits(p.clientClock)},
                                {200, 4, Bits(p.hostClockEcho)},
                                {404, 4, p.clientId}};
    for (size_t i = 0; i < kClientKeyCount; ++i) f.push_back({204 + 4 * i, 4, p.keys[i]});
    return f;
}

// Every listed field holds its bits little-endian, and every byte no field covers is zero.
void ExpectLayout(const std::vector<uint8_t>& bytes, const std::vector<WireField>& fields) {
    std::vector<bool> covered(bytes.size(), false);
    for (const WireField& f : fields) {
        for (size_t i = 0; i < f.width; ++i) {
            ASSERT_FALSE(covered[f.offset + i]) << "two fields at " << f.offset + i;
            covered[f.offset + i] = true;
            EXPECT_EQ(bytes[f.offset + i], uint8_t(f.bits >> (8 * i))) << "offset " << f.offset + i;
        }
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (covered[i]) continue;
        EXPECT_EQ(bytes[i], 0) << "reserved or unwritten byte " << i;
    }
}

// One way of spoiling a datagram that a reader would take.
struct Spoiled {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
};

// The datagram is refused, and the record handed to the reader stays as it was.
template <class Packet>
void ExpectRefused(const std::vector<uint8_t>& bytes, const Packet& kept,
                   bool (*read)(const uint8_t*, size_t, Packet*)) {
    Packet out = kept;
    EXPECT_FALSE(read(bytes.data(), bytes.size(), &out));
    EXPECT_EQ(std::memcmp(&out, &kept, sizeof out), 0);
}

template <class Packet>
void ExpectEachRefused(const std::vector<Spoiled>& cases, const std::vector<uint8_t>& sample, const Packet& kept,
                       bool (*read)(const uint8_t*, size_t, Packet*)) {
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = sample;
        c.spoil(bytes);
        ExpectRefused(bytes, kept, read);
    }
}

// A field at the edge of its range: the datagram with `inside` there is taken whole, the one with
// `outside` is refused.
struct Edge {
    const char* name;
    std::function<void(std::vector<uint8_t>&, float)> put;
    float inside, outside;
};

std::function<void(std::vector<uint8_t>&, float)> Float(size_t at) {
    return [at](std::vector<uint8_t>& b, float v) { PutF32(b, at, v); };
}
std::function<void(std::vector<uint8_t>&, float)> Word(size_t at) {
    return [at](std::vector<uint8_t>& b, float v) { PutU32(b, at, uint32_t(int32_t(v))); };
}
// A view direction of length `v` along a fixed unit vector.
std::function<void(std::vector<uint8_t>&, float)> ViewOfLength(size_t at) {
    return [at](std::vector<uint8_t>& b, float v) {
        const float unit[3] = {0.48f, -0.6f, 0.64f};
        for (size_t i = 0; i < 3; ++i) PutF32(b, at + 4 * i, unit[i] * v);
    };
}

template <class Packet>
void ExpectEdges(const std::vector<Edge>& edges, const std::vector<uint8_t>& sample, const Packet& kept,
                 bool (*read)(const uint8_t*, size_t, Packet*)) {
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        std::vector<uint8_t> bytes = sample;
        e.put(bytes, e.inside);
        Packet out = kept;
        ASSERT_TRUE(read(bytes.data(), bytes.size(), &out)) << e.inside;
        EXPECT_EQ(PacketBytes(out), bytes) << "taken as sent";
        bytes = sample;
        e.put(bytes, e.outside);
        SCOPED_TRACE(e.outside);
        ExpectRefused(bytes, kept, read);
    }
}
}  // namespace

TEST(LanPacketWire, HostPacketLaysEveryFieldAtItsOffsetAndZeroesTheRest) {
    HostPacket p = SampleHostPacket();
    // Spare fields and the client's record's view travel as zeros, whatever the record holds.
    p.players[1].viewDir = Vector3(9, 9, 9);
    ExpectLayout(PacketBytes(p), HostFields(p));
}

TEST(LanPacketWire, ClientPacketLaysEveryFieldAtItsOffsetAndZeroesTheRest) {
    const ClientPacket p = SampleClientPacket();
    ExpectLayout(PacketBytes(p), ClientFields(p));
}

TEST(LanPacketWire, ReadersTakeBackWhatTheWritersWroteAndIgnoreReservedBytes) {
    // Reserved bytes, the spare fields and the client's record's view are ignored: written back, the
    // datagram is the sample's again.
    std::vector<uint8_t> host = SampleHostBytes();
    for (size_t at : {476u, 600u, 676u, 875u, 892u + 21, 4u + 132, 4u + 136, 240u + 204, 240u + 32}) host[at] = 0x5a;
    HostPacket h = SampleHostPacket();
    h.hostId = 1;
    ASSERT_TRUE(ReadHostPacket(host.data(), host.size(), &h));
    EXPECT_EQ(PacketBytes(h), SampleHostBytes());

    std::vector<uint8_t> client = SampleClientBytes();
    for (size_t at : {20u, 195u, 236u, 403u}) client[at] = 0xa5;
    ClientPacket c = {};
    ASSERT_TRUE(ReadClientPacket(client.data(), client.size(), &c));
    EXPECT_EQ(PacketBytes(c), SampleClientBytes());
}

TEST(LanPacketWire, HostPacketReaderRefusesBadLengthsAndFieldsAndKeepsItsRecord) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Spoiled> cases = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"one byte over", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"a client packet's length", [](std::vector<uint8_t>& b) { b.resize(kClientPacketBytes); }},
        {"state 0", [](std::vector<uint8_t>& b) { PutU32(b, 0, 0); }},
        {"state 401", [](std::vector<uint8_t>& b) { PutU32(b, 0, 401); }},
        {"host id 0", [](std::vector<uint8_t>& b) { PutU32(b, 876, 0); }},
        {"host id 999", [](std::vector<uint8_t>& b) { PutU32(b, 876, 999); }},
        {"map 0", [](std::vector<uint8_t>& b) { PutU32(b, 880, 0); }},
        {"map 21", [](std::vector<uint8_t>& b) { PutU32(b, 880, 21); }},
        {"huge map", [](std::vector<uint8_t>& b) { PutU32(b, 880, 0x80000000u); }},
        {"weapon -1", [](std::vector<uint8_t>& b) { PutU32(b, 4 + 148, 0xffffffffu); }},
        {"shown weapon 4 in the client's record", [](std::vector<uint8_t>& b) { PutU32(b, 240 + 152, 4); }},
        {"move state 3", [](std::vector<uint8_t>& b) { PutU32(b, 4 + 220, 3); }},
        {"dead flag 1", [](std::vector<uint8_t>& b) { PutU32(b, 240 + 224, 1); }},
        {"alive 2", [](std::vector<uint8_t>& b) { PutU32(b, 4 + 216, 2); }},
        {"event kind 4", [](std::vector<uint8_t>& b) { PutU32(b, 892, 4); }},
        {"event kind -2", [](std::vector<uint8_t>& b) { PutU32(b, 892 + 24 * 19, 0xfffffffeu); }},
        {"event kind 25", [](std::vector<uint8_t>& b) { PutU32(b, 892 + 24 * 5, 25); }},
        {"NaN health", [nan](std::vector<uint8_t>& b) { PutF32(b, 4, nan); }},
        {"infinite position", [inf](std::vector<uint8_t>& b) { PutF32(b, 240 + 16, -inf); }},
        {"NaN padding word", [nan](std::vector<uint8_t>& b) { PutF32(b, 4 + 16 + 12, nan); }},
        {"NaN view of the host's player", [nan](std::vector<uint8_t>& b) { PutF32(b, 4 + 40, nan); }},
        {"huge yaw", [](std::vector<uint8_t>& b) { PutF32(b, 240 + 232, 3.0e9f); }},
        {"NaN event position", [nan](std::vector<uint8_t>& b) { PutF32(b, 892 + 24 * 7 + 8, nan); }},
        {"NaN clock", [nan](std::vector<uint8_t>& b) { PutF32(b, 672, nan); }},
        {"infinite clock echo", [inf](std::vector<uint8_t>& b) { PutF32(b, 668, inf); }},
    };
    HostPacket kept = SampleHostPacket();
    kept.hostId = 5;
    ExpectEachRefused(cases, SampleHostBytes(), kept, ReadHostPacket);
}

TEST(LanPacketWire, ClientPacketReaderRefusesBadLengthsAndFieldsAndKeepsItsRecord) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Spoiled> cases = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a host packet's length", [](std::vector<uint8_t>& b) { b.resize(kHostPacketBytes); }},
        {"state 2", [](std::vector<uint8_t>& b) { PutU32(b, 0, 2); }},
        {"state 300", [](std::vector<uint8_t>& b) { PutU32(b, 0, 300); }},
        {"client id 0", [](std::vector<uint8_t>& b) { PutU32(b, 404, 0); }},
        {"client id 999", [](std::vector<uint8_t>& b) { PutU32(b, 404, 999); }},
        {"key word 0", [](std::vector<uint8_t>& b) { PutU32(b, 204 + 4 * 4, 0); }},
        {"key word 3", [](std::vector<uint8_t>& b) { PutU32(b, 204 + 4 * 7, 3); }},
        {"NaN view", [nan](std::vector<uint8_t>& b) { PutF32(b, 8, nan); }},
        {"huge view", [](std::vector<uint8_t>& b) { PutF32(b, 4, -2.0e9f); }},
        {"NaN pitch", [nan](std::vector<uint8_t>& b) { PutF32(b, 16, nan); }},
        {"NaN clock", [nan](std::vector<uint8_t>& b) { PutF32(b, 196, nan); }},
        {"NaN clock echo", [nan](std::vector<uint8_t>& b) { PutF32(b, 200, nan); }},
    };
    ClientPacket kept = SampleClientPacket();
    kept.clientId = 6;
    ExpectEachRefused(cases, SampleClientBytes(), kept, ReadClientPacket);
}

TEST(LanPacketWire, HostPacketFieldsAreTakenUpToTheEdgeOfWhatAHostProduces) {
    const size_t r0 = 4, r1 = 240;  // the two snapshots
    const std::vector<Edge> edges = {
        {"health at a prize's top", Float(r0), 200, 200.01f},
        {"health of a player waiting to join", Float(r1), -100, -100.01f},
        {"death timer while waiting", Float(r0 + 4), 20, 20.01f},
        {"animation timer at a spawn", Float(r1 + 8), 0, -0.01f},
        {"pitch looking down", Float(r0 + 12), 1.1f, 1.102f},
        {"pitch looking up", Float(r1 + 12), -1.2f, -1.202f},
        {"position x", Float(r0 + 16), 99999, 100001},
        {"position w", Float(r1 + 16 + 12), -99999, -100001},
        {"view a little long", ViewOfLength(r0 + 32), 1.009f, 1.011f},
        {"view shortened near the vertical", ViewOfLength(r0 + 32), 0.5f, 1.5f},
        {"view not filled", ViewOfLength(r0 + 32), 0, 1.0e9f},
        {"view w", Float(r0 + 32 + 12), 1.01f, 1.02f},
        {"flat forward x", Float(r0 + 48), 1.01f, 1.011f},
        {"strafe axis z", Float(r1 + 64 + 8), -1.01f, -1.011f},
        {"forward push x", Float(r0 + 80), 10.1f, 10.2f},
        {"strafe push y", Float(r1 + 112 + 4), -10.1f, -10.2f},
        {"velocity x", Float(r0 + 96), 1000, 1000.5f},
        {"velocity y", Float(r1 + 96 + 4), -1000, -1000.5f},
        {"walk phase after a long fall", Float(r0 + 128), 2147483648.0f, 3.0e9f},
        {"walk phase at the start", Float(r1 + 128), 0, -0.01f},
        {"weapon raise ready", Float(r0 + 140), 1.1f, 1.11f},
        {"weapon raise at a switch's start", Float(r1 + 140), -1, -1.01f},
        {"fire timer after weeks", Float(r0 + 144), 2097152, 2097153},
        {"fire timer at a shot", Float(r1 + 144), 0, -0.01f},
        {"raise offset at the bottom", Float(r0 + 156), -1, -1.01f},
        {"raise offset ready", Float(r1 + 156), 0, 0.01f},
        {"recoil phase", Float(r0 + 160), 3.1416f, 3.16f},
        {"hurt flash at a hit", Float(r0 + 212), 1, 1.01f},
        {"hurt flash faded", Float(r1 + 212), -0.025f, -0.03f},
        {"head pitch looking up", Float(r0 + 228), 36, 36.1f},
        {"head pitch looking down", Float(r1 + 228), -33, -33.1f},
        {"yaw", Float(r0 + 232), 360, 360.5f},
        {"yaw the other way", Float(r1 + 232), -360, -360.5f},
        {"client clock echo", Float(668), 2097152, 2097153},
        {"host clock", Float(672), 0, -0.01f},
        {"event position", Float(892 + 4), 99999, 100001},
        {"last event's position w", Float(892 + 24 * 19 + 16), -99999, -100001},
        {"ammunition of the first gun", Word(r0 + 164), 400, 401},
        {"ammunition of the fourth gun", Word(r1 + 164 + 12), 0, -1},
        {"ammunition beside the guns", Word(r0 + 164 + 16), 0, 1},
        {"host's frags", Word(884), 1, 2},
        {"client's frags", Word(888), 0, -1},
    };
    ExpectEdges(edges, SampleHostBytes(), SampleHostPacket(), ReadHostPacket);
    // The handled byte: 1 once the host has played the event.
    std::vector<uint8_t> bytes = SampleHostBytes();
    bytes[892 + 20] = 2;
    ExpectRefused(bytes, SampleHostPacket(), ReadHostPacket);
}

TEST(LanPacketWire, ClientPacketFieldsAreTakenUpToTheEdgeOfWhatAClientProduces) {
    const std::vector<Edge> edges = {
        {"view a little long", ViewOfLength(4), 1.009f, 1.011f},
        {"view shortened near the vertical", ViewOfLength(4), 0.5f, 1.5f},
        {"view not filled", ViewOfLength(4), 0, 1.0e9f},
        {"pitch looking down", Float(16), 1.1f, 1.102f},
        {"pitch looking up", Float(16), -1.2f, -1.202f},
        {"pitch far out", Float(16), 0, 1.0e9f},
        {"client clock", Float(196), 2097152, 2097153},
        {"host clock echo", Float(200), 0, -0.01f},
    };
    ExpectEdges(edges, SampleClientBytes(), SampleClientPacket(), ReadClientPacket);
    // The view measured far off, with the forward key and a huge pitch.
    std::vector<uint8_t> bytes = SampleClientBytes();
    PutF32(bytes, 4, 1.0e9f);
    PutF32(bytes, 8, 0);
    PutF32(bytes, 12, 1.0e9f);
    ExpectRefused(bytes, SampleClientPacket(), ReadClientPacket);
}

TEST(LanPacketWire, AClientThatFillsItsIdAndKeysLateIsTakenOnlyWhereItSendsThemSo) {
    // Before its first game a client sends its keys as zeros, and its first search may carry id 0.
    struct Case {
        uint32_t state, id;
        bool keysUnfilled, taken;
    } cases[] = {
        {ClientState::Searching, 0, true, true},       {ClientState::Searching, 0, false, true},
        {ClientState::JoinRequested, 55, true, true},  {ClientState::InGame, 55, true, true},
        {ClientState::JoinRequested, 0, true, false},  {ClientState::InGame, 0, true, false},
        {ClientState::InGame, 0, false, false},        {ClientState::Idle, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " id " << c.id << " unfilled " << c.keysUnfilled);
        ClientPacket p = SampleClientPacket();
        p.state = c.state;
        p.clientId = c.id;
        if (c.keysUnfilled)
            for (uint32_t& key : p.keys) key = 0;
        ClientPacket out = {};
        EXPECT_EQ(ReadClientPacket(PacketBytes(p).data(), kClientPacketBytes, &out), c.taken);
    }
    // Unfilled means all eight: one zero among filled keys is refused.
    ClientPacket p = SampleClientPacket();
    p.keys[3] = 0;
    ClientPacket out = {};
    EXPECT_FALSE(ReadClientPacket(PacketBytes(p).data(), kClientPacketBytes, &out));
}

TEST(LanPacketWire, EveryLengthButTheExactOneIsRefused) {
    // Any bytes that read as a good packet at the right length.
    std::vector<uint8_t> host = SampleHostBytes(), client = SampleClientBytes();
    host.resize(1500, 0);
    client.resize(1500, 0);
    for (size_t n = 0; n <= 1500; ++n) {
        HostPacket h = {};
        ClientPacket c = {};
        EXPECT_EQ(ReadHostPacket(host.data(), n, &h), n == kHostPacketBytes) << n;
        EXPECT_EQ(ReadClientPacket(client.data(), n, &c), n == kClientPacketBytes) << n;
    }
}
