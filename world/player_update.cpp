// The local player's update: the camera follows it, the keys push its body, the mouse turns its view,
// the gun works, and its speed is kept in bounds.
#include <AL/al.h>

#include <cmath>

#include "audio/global_sounds.h"
#include "math/heading.h"
#include "platform/win32.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/player_internal.h"

namespace {
const float kPush = 10.0f;
const float kLocalForceScale = 1.25f;
const double kTopSpeed = 4.0;
const double kDegreesPerRadian = 57.29578;

bool Held(int key) { return g_keys[key] == 1; }
}  // namespace

void MarkDeadWhenDown(Player& p) {
    if (p.health <= 1.0f) {
        p.deadFlag = 2;
        p.moveState = PlayerMoveState::Dead;
    }
}

void Player::SetFlatAxes() {
    flatForward = viewDir;
    flatForward.y = 0;
    strafeAxis = viewDir;
    strafeAxis.RotateY(1.57f);
    strafeAxis.y = 0;
}

void Player::SetMovePushes(bool left, bool right, bool forward, bool back) {
    const bool allowed = g_screenState == ScreenId::InGame && health > 0;
    if (left && allowed) {
        strafePush = strafeAxis * kPush;
        moveState = PlayerMoveState::Moving;
    } else if (right && allowed) {
        strafePush = -strafeAxis * kPush;
        moveState = PlayerMoveState::Moving;
    } else {
        strafePush.SetZero();
        moveState = PlayerMoveState::Still;
    }
    if (forward && allowed) {
        forwardPush = flatForward * kPush;
        moveState = PlayerMoveState::Moving;
    } else if (back && allowed) {
        forwardPush = -flatForward * kPush;
        moveState = PlayerMoveState::Backing;
    } else {
        forwardPush.SetZero();
        if (!left && !right) moveState = PlayerMoveState::Still;
    }
}

Vector3 Player::StepBody(float forceScale) {
    position = body->GetPosition();
    body->SetAngularMomentum(Vector3(0, 0, 0));
    const Vector3 force = (forwardPush + strafePush) * forceScale;
    body->SetForce(force);
    velocity = body->GetVelocity();
    bobPhase += velocity.Length() * 0.02f * g_frameTime;
    return force;
}

void Player::LimitSpeed(const Vector3& force) {
    const double horizontal = std::sqrt(double(velocity.x) * velocity.x + double(velocity.z) * velocity.z);
    if (horizontal > kTopSpeed) {
        velocity.y = 0;
        body->SetForce(velocity * -2.0f);
    }
    // Without a push the body is braked hard, so the player stops instead of sliding.
    if (force.Length() < 0.5f) {
        velocity.y = 0;
        body->SetForce(velocity * -4.0f);
    }
}

void Player::SetHeadAngles(double (*heading)(Vector3, Vector3)) {
    headPitchDeg = -30 * pitch;
    Vector3 flat = viewDir;
    flat.y = 0;
    flat.Normalize();
    yawDeg = float(heading(flat, Vector3(0, 0, 1)) * kDegreesPerRadian);
}

void Player::UpdateLocal() {
    g_cameraPos = position;
    g_cameraDir = viewDir;

    const bool left = Held('A') || Held(VK_LEFT);
    const bool right = Held('D') || Held(VK_RIGHT);
    SetMovePushes(left, right, Held('W') || Held(VK_UP), Held('S') || Held(VK_DOWN));
    MouseLook();

    SetHeadAngles(HeadingDeltaFolded);

    // Once the level is won the gun is put away.
    if (g_levelKills < g_killTarget) UpdateWeapon(true);
    MarkDeadWhenDown(*this);

    const bool switched =
        ApplyWeaponSwitchKeys(*this, Held('E'), Held('Q'), g_keyLatch, NetEventKind::WeaponSwitchPlayer0);
    if (switched && g_gameMode == GameMode::SinglePlayer && g_soundEnabled == 1) g_weaponChangeSound.Play();

    const Vector3 force = StepBody(kLocalForceScale);
    if (g_gameMode == GameMode::SinglePlayer && g_soundEnabled == 1) {
        ALint state = 0;
        alGetSourcei(g_footstepSound.sourceCopy, AL_SOURCE_STATE, &state);
        const float speed = velocity.Length();
        if (speed > kRunningSpeed && state != AL_PLAYING) g_footstepSound.Play();
        if (speed < kStandingSpeed && state == AL_PLAYING) g_footstepSound.Stop();
    }
    PostMotionEvent(*this, NetEventKind::MovingPlayer0, NetEventKind::StillPlayer0);
    LimitSpeed(force);
}
