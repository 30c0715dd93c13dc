// One live monster's think: drive toward player 0, cry now and then, bite within reach, keep to the
// speed the difficulty allows.
#include <AL/al.h>

#include <cmath>

#include "audio/global_sounds.h"
#include "platform/random.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/settings_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

namespace {
const float kDrive = 10.0f;
const float kTooNear = 9.0f;          // squared: 3 units
const float kTooFar = 9000000.0f;     // squared: 3000 units
const float kSightRange = 100000000.0f;
const float kCryAfter = 15.0f;
const double kBiteReach = 5.0;

bool IsPlaying(const SoundEffect& effect) {
    ALint state = 0;
    alGetSourcei(effect.sourceCopy, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float SquaredLength(const Vector3& v) { return v.Dot(v); }
}  // namespace

void Monster::UpdateAi() {
    body->SetAngularMomentum(Vector3(0, 0, 0));
    position = body->GetPosition();
    Player& prey = g_players[0];
    const Vector3 preyBody = prey.body->GetPosition();
    const float d2 = SquaredLength(position - preyBody);

    chaseDir = preyBody - position;
    chaseDir.Normalize();
    chaseDir *= kDrive;
    chaseDir.y = 0;
    Vector3 force = chaseDir;
    if (d2 < kTooNear || d2 > kTooFar) force = Vector3(0, 0, 0);

    Vector3 target;
    hasTarget = 0;
    if (prey.team != team && SquaredLength(position - prey.position) < kSightRange) {
        target = prey.position;
        hasTarget = 1;
    }
    chaseDir.Normalize();

    growlTimer += (float(GameRand() % 3) * 0.005f + 0.025f) * g_frameTime;
    if (growlTimer > kCryAfter) {
        const int r = GameRand() % 50;
        if (r <= 9 && !IsPlaying(g_monsterCrySounds[r])) {
            g_monsterCrySounds[r].SetPositionAndVelocity(position.x, position.y + 1.0f, position.z, 0, 0, 0);
            if (g_soundEnabled) g_monsterCrySounds[r].Play();
        }
        growlTimer = 0;
    }

    if (hasTarget) {
        const Vector3 gap = target - position;
        const double dist = std::sqrt(double(gap.Dot(gap)));
        const int32_t diff = g_difficulty < 1 ? 1 : g_difficulty;
        if (dist < kBiteReach && prey.health > 0 && g_levelKills < g_killTarget) {
            prey.health = float(prey.health - ((diff - 1) * 0.05 + 0.075) * g_frameTime);
            prey.hurtFlash = 1.0f;
            if (!IsPlaying(g_painSound)) g_painSound.Play();  // whatever the sound setting
            if (prey.health < 1.0f) prey.health = 0;
        }
    }

    body->SetForce(force);
    velocity = body->GetVelocity();
    const float cap = float(g_difficulty) * 0.1f + 1.8f;
    if (std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) > cap) {
        velocity.y = 0;
        body->SetForce(velocity * -2.0f);
    }
    if (force.Length() < 0.5f) {
        velocity.y = 0;
        body->SetForce(velocity * -4.0f);
    }
}
