// Any bytes as a host's datagram: a packet is taken only when every field holds what a host can send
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

void RequireIn(float v, const FieldRange& range) { Require(range.Holds(v)); }

void RequireIn(const Vector3& v, const FieldRange& range) {
    for (int i = 0; i < 4; ++i) RequireIn(v[i], range);
}

bool IsGun(int32_t w) { return w >= 0 && w <= 3; }

bool IsEventKind(int32_t k) {
    return (k >= -1 && k <= 3) || (k >= 10 && k <= 13) || (k >= 21 && k <= 24) || (k >= 31 && k <= 33);
}

void RequireSnapshot(const PlayerSnapshot& s, bool withViewDir) {
    RequireIn(s.health, kHealthRange);
    RequireIn(s.deathTimer, kSpawnTimerRange);
    RequireIn(s.animTimer, kSpawnTimerRange);
    RequireIn(s.pitch, kPitchRange);
    RequireIn(s.position, kPositionRange);
    if (withViewDir) {
        RequireIn(s.viewDir, kViewAxisRange);
        Require(IsViewDirection(s.viewDir.x, s.viewDir.y, s.viewDir.z));
    } else {
        const Vector3 zero;
        Require(std::memcmp(&s.viewDir, &zero, sizeof zero) == 0);
    }
    RequireIn(s.flatForward, kViewAxisRange);
    RequireIn(s.strafeAxis, kViewAxisRange);
    RequireIn(s.forwardPush, kPushRange);
    RequireIn(s.velocity, kVelocityRange);
    RequireIn(s.strafePush, kPushRange);
    RequireIn(s.bobPhase, kBobPhaseRange);
    RequireIn(s.weaponRaise, kWeaponRaiseRange);
    RequireIn(s.fireTimer, kClockRange);
    Require(IsGun(s.weapon) && IsGun(s.shownWeapon));
    RequireIn(s.raiseOffset, kRaiseOffsetRange);
    RequireIn(s.recoilPhase, kRecoilPhaseRange);
    for (int i = 0; i < 10; ++i) Require(s.ammo[i] >= 0 && s.ammo[i] <= (i < 4 ? kMostAmmo : 0));
    RequireIn(s.hurtFlash, kHurtFlashRange);
    Require(s.alive == 0 || s.alive == 1);
    Require(s.moveState == 0 || s.moveState == 1 || s.moveState == 2 || s.moveState == 4);
    Require(s.deadFlag == 0 || s.deadFlag == 2);
    RequireIn(s.headPitchDeg, kHeadPitchRange);
    RequireIn(s.yawDeg, kYawRange);
    // The spare fields are never read in.
    Require(s.spareFlag1 == 0 && s.spareWord1 == 0 && s.spareFlag2 == 0 && s.spareWord2 == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HostPacket packet = {};
    if (!ReadHostPacket(data, size, &packet)) return 0;
    Require(size == kHostPacketBytes);
    Require(packet.state == 1 || packet.state == 200 || packet.state == 300 || packet.state == 400);
    RequireSnapshot(packet.players[0], true);
    RequireSnapshot(packet.players[1], false);
    RequireIn(packet.clientClockEcho, kClockRange);
    RequireIn(packet.hostClock, kClockRange);
    Require(packet.hostId >= 1 && packet.hostId <= 998);
    Require(packet.mapNumber >= 1 && packet.mapNumber <= 20);
    Require(packet.frags[0] <= kMostFrags && packet.frags[1] <= kMostFrags);
    for (const NetEvent& e : packet.events) {
        Require(IsEventKind(e.kind));
        RequireIn(e.position, kPositionRange);
        Require(e.handled <= 1);
    }

    uint8_t again[kHostPacketBytes];
    WriteHostPacket(packet, again);
    HostPacket reread = {};
    Require(ReadHostPacket(again, sizeof again, &reread));
    uint8_t third[kHostPacketBytes];
    WriteHostPacket(reread, third);
    Require(std::memcmp(again, third, sizeof again) == 0);
    return 0;
}
