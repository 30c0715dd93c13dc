// The road of one shot: the wall hit along the weapon's range, then each monster's hitbox in turn. A
// live monster in front of the wall is hit, and once one has been met the wall stops nothing more of
// this shot.
#include "world/shots.h"

#include <cmath>

#include "audio/global_sounds.h"
#include "math/heading.h"
#include "platform/random.h"
#include "render/effects.h"
#include "render/mdl_model.h"
#include "render/ms3d_model.h"
#include "state/lan_packets.h"
#include "state/settings_state.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/hitbox_placement.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/shared_assets.h"
#include "world/weapon_view_models.h"

namespace {
const float kHitboxRayLength = 150;  // the same for every weapon, whatever its range
const float kPoolRayLength = 11;     // a corpse higher above the floor leaves no pool
const float kBloodSearchDistance = 10000;

struct Shot {
    int32_t weapon;
    float origin[3];
    float direction[3];
    bool wallHit;
    float wallPoint[3];
    float wallNormal[3];
    bool bloodSet;  // a hit within kBloodSearchDistance of the player was found
    Vector3 bloodPoint;
    float bloodDistance;
};

float SquaredDistance(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

float SquaredDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return d.Dot(d);
}

SoundEffect& ShotSound(int32_t weapon) {
    SoundEffect* const sounds[kWeaponCount] = {&g_shotSound1, &g_shotSound2, &g_shotSound3, &g_shotSound4};
    return *sounds[weapon];
}

// A pool on the floor below a killed monster, in the first free slot.
void LayBloodPool(const Vector3& p) {
    BloodDecal* pool = nullptr;
    for (int i = 0; i < g_bloodDecalCount && !pool; ++i)
        if (g_bloodDecals[i].life <= 0) pool = &g_bloodDecals[i];
    if (!pool) return;
    const float from[3] = {p.x, p.y, p.z};
    const float down[3] = {0, -1, 0};
    if (!g_mapCollision->CastRay(from, down, 0, kPoolRayLength)) return;
    float q[3], corners[9];
    g_mapCollision->ReadHitPoint(q);
    g_mapCollision->ReadHitTriangles(corners);
    // The corners come packed; the normal wants whole vectors.
    const Vector3 triangle[3] = {Vector3(corners[0], corners[1], corners[2]), Vector3(corners[3], corners[4], corners[5]),
                                 Vector3(corners[6], corners[7], corners[8])};
    Vector3 tip = -TriangleNormal(triangle);
    pool->position = Vector3(q[0], q[1], q[2]) + tip * 0.05f;
    pool->tip = pool->position + tip;
    pool->life = 1.0f;
    pool->kind = GameRand() % 2;
}

void KillMonster(const Vector3& p) {
    SoundEffect& cry = g_monsterDeathSounds[GameRand() % 4];
    cry.SetPositionAndVelocity(p.x, p.y + 1.0f, p.z, 0, 0, 0);
    cry.Play();  // whatever the sound setting
    ++g_levelKills;
    LayBloodPool(p);
}

void ShootMonster(Shot& shot, Monster& m) {
    const Vector3 p = m.body->GetPosition();
    m.chaseDir.Normalize();
    const float yaw = float(HeadingDelta(m.chaseDir, Vector3(0, 0, 1)) * 57.325);
    float placement[16];
    HitboxMatrix(p, yaw, placement);
    CollisionModel3D* hitbox = m.team == 1 ? g_monsterHitbox1 : g_monsterHitbox2;
    hitbox->SetWorldMatrix(placement);
    const bool hit = hitbox->CastRay(shot.origin, shot.direction, 0, kHitboxRayLength);
    if (!hit || !(m.health > 0)) return;
    float hp[3];
    hitbox->ReadHitPoint(hp);

    // Distances count from the player's body to the monster's, not to the hit point.
    const float d2 = SquaredDistance(g_players[0].position, p);
    if (d2 < shot.bloodDistance) {
        shot.bloodDistance = d2;
        shot.bloodPoint = Vector3(hp[0], hp[1], hp[2]);
        shot.bloodSet = true;
    }
    if (shot.wallHit && SquaredDistance(shot.wallPoint, shot.origin) > d2) shot.wallHit = false;
    if (shot.wallHit) return;

    g_bloodSpawnPoint = shot.bloodSet ? shot.bloodPoint : Vector3(hp[0], hp[1], hp[2]);
    g_spawnBloodBurst = 1;
    const WeaponShotEffect& effect = g_weaponShotEffects[shot.weapon];
    m.health -= effect.monsterDamage * DamageFalloff(d2, g_weaponSpecs[shot.weapon].rangeSquared);
    if (m.health > 0) {
        Vector3 push(shot.direction[0], 0, shot.direction[2]);
        push.Normalize();
        m.body->ApplyImpulse(push * effect.pushImpulse);
    } else {
        KillMonster(p);
    }
}

// The LAN host's shot: an event that carries it to both machines' sounds, then the opponent's hitbox,
// which turns with the opponent's forward push. A hit of the client's player bleeds here, one of the
// host's player bleeds on the client; each kill is a frag of the shooter's.
void ShootOpponent(Shot& shot, const Player& shooter) {
    PostNetEvent(shooter.slot * 10 + shot.weapon, shooter.position + Vector3(0, 2, 0));
    Player& o = g_players[shooter.slot == 0 ? 1 : 0];
    Vector3 push = o.forwardPush;
    push.Normalize();
    const float yaw = float(HeadingDelta(push, Vector3(0, 0, 1)) * 57.325);
    float placement[16];
    HitboxMatrix(o.position, yaw, placement);
    g_playerHitbox->SetWorldMatrix(placement);
    if (!g_playerHitbox->CastRay(shot.origin, shot.direction, 0, kHitboxRayLength)) return;
    float hp[3];
    g_playerHitbox->ReadHitPoint(hp);
    const Vector3 hitPoint(hp[0], hp[1], hp[2]);
    if (shot.wallHit && SquaredDistance(shot.wallPoint, shot.origin) > SquaredDistance(shooter.position, hitPoint))
        shot.wallHit = false;
    if (!(o.health > 1.0f) || shot.wallHit) return;  // a dead opponent is hit no more

    // One opponent: the blood point is always its hit point.
    g_bloodSpawnPoint = hitPoint;
    if (shooter.slot == 0) {
        g_spawnBloodBurst = 1;
    } else if (NetEvent* e = FirstFreeNetEvent()) {
        e->kind = NetEventKind::HitEffect;
        e->position = g_bloodSpawnPoint;
    }
    const Vector3 origin(shot.origin[0], shot.origin[1], shot.origin[2]);
    const float d2 = SquaredDistance(origin, o.position);
    o.health -= g_weaponShotEffects[shot.weapon].opponentDamage *
                DamageFalloff(d2, g_weaponSpecs[shot.weapon].rangeSquared) * 0.5f;
    if (o.health <= 1.0f) {
        ++g_hostPacket.frags[shooter.slot];
        if (o.body) o.body->SetActive(false);
    }
}

// A bullet mark where the wall was hit, with a puff of smoke, in the first free slot.
void LeaveImpactMark(const Shot& shot) {
    ImpactMark* mark = nullptr;
    for (int i = 0; i < g_impactMarkCount && !mark; ++i)
        if (g_impactMarks[i].life <= 0) mark = &g_impactMarks[i];
    if (!mark) return;
    const WeaponShotEffect& effect = g_weaponShotEffects[shot.weapon];
    const Vector3 outward(-shot.wallNormal[0], -shot.wallNormal[1], -shot.wallNormal[2]);
    mark->position = Vector3(shot.wallPoint[0], shot.wallPoint[1], shot.wallPoint[2]) + outward * 0.01f;
    mark->size = effect.markSize;
    g_impactStrength = effect.smokeStrength;
    g_impactPoint = mark->position + outward * (0.08f * g_impactStrength);
    g_spawnImpactSmoke = 1;
    mark->tip = mark->position + outward;
    mark->kind = GameRand() % 4;
    mark->life = 1.0f;
}
}  // namespace

void FireShot(Player& shooter) {
    Shot shot;
    shot.weapon = shooter.weapon;
    // Only the gun in view, the player's at this machine, plays the fire sequence.
    if (shooter.slot == 0) g_weaponViewModels[shot.weapon].SelectSequence(g_weaponShotEffects[shot.weapon].fireSequence);
    --shooter.ammo[shot.weapon];
    shooter.fireTimer = 0;

    const Vector3& at = shooter.position;
    shot.origin[0] = at.x;
    shot.origin[1] = float((double(at.y) + 2.5) + std::sin(2.0 * shooter.bobPhase) * 0.005);
    shot.origin[2] = at.z;
    for (int i = 0; i < 3; ++i) shot.direction[i] = shooter.viewDir[i];
    const double range = std::sqrt(double(g_weaponSpecs[shot.weapon].rangeSquared));
    float end[3];
    for (int i = 0; i < 3; ++i) end[i] = float(double(shot.origin[i]) + double(shot.direction[i]) * range);
    shot.wallHit = g_mapModel->IntersectSegment(shot.origin, end, shot.wallPoint, shot.wallNormal);
    shot.bloodSet = false;
    shot.bloodDistance = kBloodSearchDistance;

    if (g_gameMode == GameMode::Host) ShootOpponent(shot, shooter);
    if (g_gameMode != GameMode::SinglePlayer) return;
    for (int i = 0; i <= g_lastMonsterIndex; ++i)
        if (g_monsters[i].team != 0) ShootMonster(shot, g_monsters[i]);
    if (g_soundEnabled == 1) ShotSound(shot.weapon).Play();
    if (shot.wallHit) LeaveImpactMark(shot);
}
