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

// Only the guns' entries ever hold ammunition.
bool IsAmmo(size_t entry, int32_t count) {
    return count >= 0 && count <= (entry < size_t(kWeaponCount) ? kMostAmmo : 0);
}

// S is PlayerSnapshot for the reader, const PlayerSnapshot for the writer. Only the host's own record
// carries the view direction.
template <class Io, class S>
void WalkSnapshot(Io& io, size_t at, S& s, bool withViewDir) {
    io.F32(at + kSnapHealth, s.health, kHealthRange);
    io.F32(at + kSnapDeathTimer, s.deathTimer, kSpawnTimerRange);
    io.F32(at + kSnapAnimTimer, s.animTimer, kSpawnTimerRange);
    io.F32(at + kSnapPitch, s.pitch, kPitchRange);
    io.Vec(at + kSnapPosition, s.position, kPositionRange);
    if (withViewDir) {
        io.Vec(at + kSnapViewDir, s.viewDir, kViewAxisRange);
        io.Check(IsViewDirection(s.viewDir.x, s.viewDir.y, s.viewDir.z));
    }
    io.Vec(at + kSnapFlatForward, s.flatForward, kViewAxisRange);
    io.Vec(at + kSnapStrafeAxis, s.strafeAxis, kViewAxisRange);
    io.Vec(at + kSnapForwardPush, s.forwardPush, kPushRange);
    io.Vec(at + kSnapVelocity, s.velocity, kVelocityRange);
    io.Vec(at + kSnapStrafePush, s.strafePush, kPushRange);
    io.F32(at + kSnapBobPhase, s.bobPhase, kBobPhaseRange);
    io.SpareU8(at + kSnapSpareFlag1, s.spareFlag1);
    io.SpareI32(at + kSnapSpareWord1, s.spareWord1);
    io.F32(at + kSnapWeaponRaise, s.weaponRaise, kWeaponRaiseRange);
    io.F32(at + kSnapFireTimer, s.fireTimer, kClockRange);
    io.I32(at + kSnapWeapon, s.weapon);
    io.Check(IsWeapon(s.weapon));
    io.I32(at + kSnapShownWeapon, s.shownWeapon);
    io.Check(IsWeapon(s.shownWeapon));
    io.F32(at + kSnapRaiseOffset, s.raiseOffset, kRaiseOffsetRange);
    io.F32(at + kSnapRecoilPhase, s.recoilPhase, kRecoilPhaseRange);
    for (size_t i = 0; i < 10; ++i) {
        io.I32(at + kSnapAmmo + 4 * i, s.ammo[i]);
        io.Check(IsAmmo(i, s.ammo[i]));
    }
    io.SpareU8(at + kSnapSpareFlag2, s.spareFlag2);
    io.SpareI32(at + kSnapSpareWord2, s.spareWord2);
    io.F32(at + kSnapHurtFlash, s.hurtFlash, kHurtFlashRange);
    io.I32(at + kSnapAlive, s.alive);
    io.Check(s.alive == 0 || s.alive == 1);
    io.I32(at + kSnapMoveState, s.moveState);
    io.Check(IsMoveState(s.moveState));
    io.I32(at + kSnapDeadFlag, s.deadFlag);
    io.Check(s.deadFlag == 0 || s.deadFlag == 2);
    io.F32(at + kSnapHeadPitchDeg, s.headPitchDeg, kHeadPitchRange);
    io.F32(at + kSnapYawDeg, s.yawDeg, kYawRange);
}

template <class Io, class P>
void WalkHostPacket(Io& io, P& p) {
    io.U32(kHostState, p.state);
    io.Check(IsHostState(p.state));
    WalkSnapshot(io, kHostPlayers, p.players[0], true);
    WalkSnapshot(io, kHostPlayers + kSnapshotBytes, p.players[1], false);
    io.F32(kHostClientClockEcho, p.clientClockEcho, kClockRange);
    io.F32(kHostClock, p.hostClock, kClockRange);
    io.U32(kHostId, p.hostId);
    io.Check(IsNetworkId(p.hostId));
    io.U32(kHostMapNumber, p.mapNumber);
    io.Check(p.mapNumber >= uint32_t(kFirstLevel) && p.mapNumber <= uint32_t(kLastLevel));
    for (size_t i = 0; i < 2; ++i) {
        io.U32(kHostFrags + 4 * i, p.frags[i]);
        io.Check(p.frags[i] <= kMostFrags);
    }
    for (size_t i = 0; i < kNetEventCount; ++i) {
        const size_t at = kHostEvents + i * kEventBytes;
        io.I32(at + kEventKind, p.events[i].kind);
        io.Check(IsEventKind(p.events[i].kind));
        io.Vec(at + kEventPosition, p.events[i].position, kPositionRange);
        io.U8(at + kEventHandled, p.events[i].handled);
        io.Check(p.events[i].handled <= 1);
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
