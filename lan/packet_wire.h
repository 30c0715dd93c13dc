#pragma once
// The two LAN datagrams, byte for byte: little-endian, 32-bit IEEE floats, no header and no checksum.
// Everything read comes from outside: a datagram is taken only at its exact length and only when every
// field holds a value the sending game itself can produce (the table below).
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "state/lan_packets.h"
#include "world/player.h"

enum : size_t { kHostPacketBytes = 1372, kClientPacketBytes = 408 };

// A float field's range, both ends included; a value that is not a number is in none.
struct FieldRange {
    float lowest;
    float highest;
    constexpr bool Holds(float v) const { return v >= lowest && v <= highest; }
};

// What a reader takes, field by field. A vector's four words (w is always 0 in the game) each keep to
// the vector's range.
//
// Floats
//   position, event position  kPositionRange      the maps lie within a few hundred units of the origin and
//                                                  the monsters wait at 10000, outside every level; a body
//                                                  that falls out of a map may go on a long way
//   velocity                  kVelocityRange      a fall through the whole reach under gravity 4 gives 900
//   viewDir                   kViewAxisRange      and (x, y, z) no longer than 1 + kViewTolerance: the mouse
//                                                  look keeps it at length 1 until it nears the vertical,
//                                                  where it may shorten; it is 0 before a client's first
//                                                  game and after a respawn right above the middle of a map
//   flatForward, strafeAxis   kViewAxisRange      the view's flat part, not renormalised
//   forwardPush, strafePush   kPushRange          10 times a flat axis
//   pitch                     kPitchRange         the mouse look's limits; the host eases the client's pitch
//                                                  toward them, which may round past by a float step
//   headPitchDeg              kHeadPitchRange     -30 times the pitch
//   yawDeg                    kYawRange           a heading in degrees, one turn either way
//   health                    kHealthRange        -100 while waiting to join; prizes stop at 200; a hit takes
//                                                  at most 60 from above 1
//   deathTimer, animTimer     kSpawnTimerRange    0 at a spawn, 20 while waiting to join
//   weaponRaise               kWeaponRaiseRange   a switch starts at -1 and grows by 0.02 per frame-time unit
//                                                  (under 5 a tick) while below 1
//   raiseOffset               kRaiseOffsetRange   follows the raise from 0 down to -1 and back
//   recoilPhase               kRecoilPhaseRange   20.943 times a fire timer of at most 0.15
//   hurtFlash                 kHurtFlashRange     1 on a monster's hit, then down by 0.005 per frame-time
//                                                  unit while above 0
//   fireTimer, both clocks    kClockRange         seconds that grow by under 0.05 a frame; a float stops
//     and both echoes                              growing at 2^20, where its step is more than twice that
//   bobPhase                  kBobPhaseRange      grows with the speed (at most 100 a frame at the velocity
//                                                  bound) and is never reset; a float stops growing at 2^31
// Words
//   host and client state     a HostState or ClientState
//   hostId                    kFirstNetworkId..kLastNetworkId
//   clientId                  the same, or 0 in a search: a client's first search may go out before it has
//                              taken its id
//   keys                      each Released or Pressed, or all eight 0: a client fills them first in a game
//   mapNumber                 a level, kFirstLevel..kLastLevel
//   weapon, shownWeapon       a gun, 0..kWeaponCount - 1
//   ammo                      0..kMostAmmo for a gun, 0 for the other six entries
//   frags                     0..kMostFrags: only the join respawns a LAN player, so each dies once a game
//   alive 0 or 1, moveState a PlayerMoveState, deadFlag 0 or 2
//   event kind                a NetEventKind (a shot's: its base plus a gun), handled 0 or 1
constexpr FieldRange kPositionRange = {-1.0e5f, 1.0e5f};
constexpr FieldRange kVelocityRange = {-1000, 1000};
constexpr float kViewTolerance = 0.01f;
constexpr FieldRange kViewAxisRange = {-1 - kViewTolerance, 1 + kViewTolerance};
constexpr FieldRange kPushRange = {10 * kViewAxisRange.lowest, 10 * kViewAxisRange.highest};
constexpr FieldRange kPitchRange = {kLowestPitch - 0.001f, kHighestPitch + 0.001f};
constexpr FieldRange kHeadPitchRange = {-30 * kPitchRange.highest, -30 * kPitchRange.lowest};
constexpr FieldRange kYawRange = {-360, 360};
constexpr FieldRange kHealthRange = {-100, 200};
constexpr FieldRange kSpawnTimerRange = {0, 20};
constexpr FieldRange kWeaponRaiseRange = {-1, 1.1f};
constexpr FieldRange kRaiseOffsetRange = {-1, 0};
constexpr FieldRange kRecoilPhaseRange = {0, 3.15f};
constexpr FieldRange kHurtFlashRange = {-0.025f, 1};
constexpr FieldRange kClockRange = {0, 2097152.0f};        // 2^21
constexpr FieldRange kBobPhaseRange = {0, 2147483648.0f};  // 2^31
constexpr int32_t kMostAmmo = 400;
constexpr uint32_t kMostFrags = 1;

// No longer than 1 + kViewTolerance.
inline bool IsViewDirection(float x, float y, float z) {
    return std::sqrt(double(x) * x + double(y) * y + double(z) * z) <= 1 + kViewTolerance;
}

// The whole datagram; reserved and unwritten bytes are zero.
void WriteHostPacket(const HostPacket& packet, uint8_t (&out)[kHostPacketBytes]);
void WriteClientPacket(const ClientPacket& packet, uint8_t (&out)[kClientPacketBytes]);

// True, with *out filled, for a datagram that can be taken; false leaves *out as it was. The receiver
// ignores the reserved bytes, the spare fields and the client's record's view direction (all zero then).
bool ReadHostPacket(const uint8_t* data, size_t length, HostPacket* out);
bool ReadClientPacket(const uint8_t* data, size_t length, ClientPacket* out);
