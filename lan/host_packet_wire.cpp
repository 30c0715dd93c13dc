// The host's datagram: 1372 bytes.
#include "lan/packet_wire.h"
#include "lan/wire_internal.h"
#include "world/level.h"
#include "world/player.h"
#include "world/weapon_specs.h"

namespace {
// PlayerSnapshot, 236 bytes.
enum : size_t {
    kSnapHealth = 0,
    kSnapDeathTimer = 4,
    kSnapAnimTimer = 8,
    kSnapPitch = 12,
    kSnapPosition = 16,
    kSnapViewDir = 32,
    kSnapFlatForward = 48,
    kSnapStrafeAxis = 64,
    kSnapForwardPush = 80,
    kSnapVelocity = 96,
    kSnapStrafePush = 112,
    kSnapBobPhase = 128,
    kSnapSpareFlag1 = 132,  // then 3 bytes never written
    kSnapSpareWord1 = 136,
    kSnapWeaponRaise = 140,
    kSnapFireTimer = 144,
    kSnapWeapon = 148,
    kSnapShownWeapon = 152,
    kSnapRaiseOffset = 156,
    kSnapRecoilPhase = 160,
    kSnapAmmo = 164,        // ten i32
    kSnapSpareFlag2 = 204,  // then 3 bytes never written
    kSnapSpareWord2 = 208,
    kSnapHurtFlash = 212,
    kSnapAlive = 216,
    kSnapMoveState = 220,
    kSnapDeadFlag = 224,
    kSnapHeadPitchDeg = 228,
    kSnapYawDeg = 232,
    kSnapshotBytes = 236,
};
static_assert(kSnapAmmo + 10 * 4 == kSnapSpareFlag2, "ammo fills the gap");
static_assert(kSnapYawDeg + 4 == kSnapshotBytes, "a snapshot is 236 bytes");

// NetEvent, 24 bytes: kind, position, handled, 3 reserved.
enum : size_t { kEventKind = 0, kEventPosition = 4, kEventHandled = 20, kEventBytes = 24 };

// HostPacket.
enum : size_t {
    kHostState = 0,
    kHostPlayers = 4,        // two snapshots
    kHostReserved1 = 476,    // 192 bytes
    kHostClientClockEcho = 668,
    kHostClock = 672,
    kHostReserved2 = 676,    // 200 bytes
    kHostId = 876,
    kHostMapNumber = 880,
    kHostFrags = 884,        // two u32
    kHostEvents = 892,       // twenty events
};
static_assert(kHostPlayers + 2 * kSnapshotBytes == kHostReserved1, "the snapshots end at the first reserve");
static_assert(kHostReserved1 + 192 == kHostClientClockEcho, "192 reserved bytes");
static_assert(kHostReserved2 + 200 == kHostId, "200 reserved bytes");
static_assert(kHostEvents + kNetEventCount * kEventBytes == kHostPacketBytes, "a host packet is 1372 bytes");

bool IsHostState(uint32_t s) {
    return s == HostState::Idle || s == HostState::WaitingForClient || s == HostState::ClientAccepted ||
           s == HostState::InGame;
}

bool IsEventKind(int32_t k) {
    const bool shot = (k >= NetEventKind::ShotPlayer0 && k < NetEventKind::ShotPlayer0 + kWeaponCount) ||
                      (k >= NetEventKind::ShotPlayer1 && k < NetEventKind::ShotPlayer1 + kWeaponCount);
    return shot || k == NetEventKind::Free || k == NetEventKind::WeaponSwitchPlayer0 ||
           k == NetEventKind::MovingPlayer0 || k == NetEventKind::StillPlayer0 || k == NetEventKind::HitEffect ||
           k == NetEventKind::WeaponSwitchPlayer1 || k == NetEventKind::MovingPlayer1 ||
           k == NetEventKind::StillPlayer1;
}

bool IsWeapon(int32_t w) { return w >= 0 && w < kWeaponCount; }

bool IsMoveState(int32_t m) {
    return m == PlayerMoveState::Still || m == PlayerMoveState::Moving || m == PlayerMoveState::Backing ||
           m == PlayerMoveState::Dead;
}

// S is PlayerSnapshot for the reader, const PlayerSnapshot for the writer. Only the host's own record
// carries the view direction.
template <class Io, class S>
void WalkSnapshot(Io& io, size_t at, S& s, bool withViewDir) {
    io.F32(at + kSnapHealth, s.health);
    io.F32(at + kSnapDeathTimer, s.deathTimer);
    io.F32(at + kSnapAnimTimer, s.animTimer);
    io.F32(at + kSnapPitch, s.pitch);
    io.Vec(at + kSnapPosition, s.position);
    if (withViewDir) io.Vec(at + kSnapViewDir, s.viewDir);
    io.Vec(at + kSnapFlatForward, s.flatForward);
    io.Vec(at + kSnapStrafeAxis, s.strafeAxis);
    io.Vec(at + kSnapForwardPush, s.forwardPush);
    io.Vec(at + kSnapVelocity, s.velocity);
    io.Vec(at + kSnapStrafePush, s.strafePush);
    io.F32(at + kSnapBobPhase, s.bobPhase);
    io.SpareU8(at + kSnapSpareFlag1, s.spareFlag1);
    io.SpareI32(at + kSnapSpareWord1, s.spareWord1);
    io.F32(at + kSnapWeaponRaise, s.weaponRaise);
    io.F32(at + kSnapFireTimer, s.fireTimer);
    io.I32(at + kSnapWeapon, s.weapon);
    io.Check(IsWeapon(s.weapon));
    io.I32(at + kSnapShownWeapon, s.shownWeapon);
    io.Check(IsWeapon(s.shownWeapon));
    io.F32(at + kSnapRaiseOffset, s.raiseOffset);
    io.F32(at + kSnapRecoilPhase, s.recoilPhase);
    for (size_t i = 0; i < 10; ++i) io.I32(at + kSnapAmmo + 4 * i, s.ammo[i]);
    io.SpareU8(at + kSnapSpareFlag2, s.spareFlag2);
    io.SpareI32(at + kSnapSpareWord2, s.spareWord2);
    io.F32(at + kSnapHurtFlash, s.hurtFlash);
    io.I32(at + kSnapAlive, s.alive);
    io.Check(s.alive == 0 || s.alive == 1);
    io.I32(at + kSnapMoveState, s.moveState);
    io.Check(IsMoveState(s.moveState));
    io.I32(at + kSnapDeadFlag, s.deadFlag);
    io.Check(s.deadFlag == 0 || s.deadFlag == 2);
    io.F32(at + kSnapHeadPitchDeg, s.headPitchDeg);
    io.F32(at + kSnapYawDeg, s.yawDeg);
}

template <class Io, class P>
void WalkHostPacket(Io& io, P& p) {
    io.U32(kHostState, p.state);
    io.Check(IsHostState(p.state));
    WalkSnapshot(io, kHostPlayers, p.players[0], true);
    WalkSnapshot(io, kHostPlayers + kSnapshotBytes, p.players[1], false);
    io.F32(kHostClientClockEcho, p.clientClockEcho);
    io.F32(kHostClock, p.hostClock);
    io.U32(kHostId, p.hostId);
    io.Check(p.hostId >= kFirstNetworkId && p.hostId <= kLastNetworkId);
    io.U32(kHostMapNumber, p.mapNumber);
    io.Check(p.mapNumber >= uint32_t(kFirstLevel) && p.mapNumber <= uint32_t(kLastLevel));
    io.U32(kHostFrags, p.frags[0]);
    io.U32(kHostFrags + 4, p.frags[1]);
    for (size_t i = 0; i < kNetEventCount; ++i) {
        const size_t at = kHostEvents + i * kEventBytes;
        io.I32(at + kEventKind, p.events[i].kind);
        io.Check(IsEventKind(p.events[i].kind));
        io.Vec(at + kEventPosition, p.events[i].position);
        io.U8(at + kEventHandled, p.events[i].handled);
    }
}
}  // namespace

void WriteHostPacket(const HostPacket& packet, uint8_t (&out)[kHostPacketBytes]) {
    std::memset(out, 0, sizeof out);
    WireWriter writer(out);
    WalkHostPacket(writer, packet);
}

bool ReadHostPacket(const uint8_t* data, size_t length, HostPacket* out) {
    if (!data || length != kHostPacketBytes) return false;
    HostPacket packet = {};
    WireReader reader(data);
    WalkHostPacket(reader, packet);
    if (!reader.Ok()) return false;
    *out = packet;
    return true;
}
