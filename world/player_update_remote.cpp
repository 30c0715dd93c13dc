// The LAN host's update of the client's player (player 1), driven by the last client packet: the view
// eases toward the client's, the key words push the body and switch the gun, the gun works.
#include "math/heading.h"
#include "math/scalar.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "world/player.h"
#include "world/player_internal.h"

uint8_t g_remoteKeyLatch = 0;

namespace {
const float kRemoteForceScale = 1.5f;

bool Pressed(int32_t key) { return g_clientPacket.keys[key] == KeyState::Pressed; }

// A tenth of the gap per frame-time unit, each way tested on the value the other left.
void Steer(float& value, float target) {
    if (target > value) value += AbsFloat(target - value) * 0.1f * g_frameTime;
    if (target < value) value -= AbsFloat(target - value) * 0.1f * g_frameTime;
}
}  // namespace

void Player::UpdateRemote() {
    Steer(viewDir.x, g_clientPacket.viewDir[0]);
    Steer(viewDir.y, g_clientPacket.viewDir[1]);
    Steer(viewDir.z, g_clientPacket.viewDir[2]);
    Steer(pitch, g_clientPacket.pitch);
    SetFlatAxes();

    SetHeadAngles(HeadingDelta);  // unfolded, unlike the local player's

    UpdateWeapon(false);
    SetMovePushes(Pressed(ClientKeyIndex::StrafeLeft), Pressed(ClientKeyIndex::StrafeRight),
                  Pressed(ClientKeyIndex::Forward), Pressed(ClientKeyIndex::Back));
    MarkDeadWhenDown(*this);
    ApplyWeaponSwitchKeys(*this, Pressed(ClientKeyIndex::NextWeapon), Pressed(ClientKeyIndex::PreviousWeapon),
                          g_remoteKeyLatch, NetEventKind::WeaponSwitchPlayer1);
    if (!Pressed(ClientKeyIndex::Space) && !Pressed(ClientKeyIndex::NextWeapon) &&
        !Pressed(ClientKeyIndex::PreviousWeapon))
        g_remoteKeyLatch = 0;

    const Vector3 force = StepBody(kRemoteForceScale);
    PostMotionEvent(*this, NetEventKind::MovingPlayer1, NetEventKind::StillPlayer1);
    LimitSpeed(force);
}
