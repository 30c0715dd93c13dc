#include "world/player.h"

#include "audio/global_sounds.h"
#include "frontend/campaign.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "platform/random.h"
#include "shell/settings.h"
#include "world/spawn_points.h"

Player g_players[2];

namespace {
const float kBodyDiameter = 2.5f;

void SetWeaponsReady(Player& p) {
    p.spareFlag1 = 0;
    p.spareWord1 = 0;
    p.weaponRaise = 1.0f;
    p.weapon = p.shownWeapon = g_gameMode == Host ? 2 : 0;  // a LAN game starts with the third gun
    p.raiseOffset = 0;
    p.recoilPhase = 0;
    p.spareFlag2 = 0;
}

void SetAmmo(Player& p, int a0, int a1, int a2, int a3) {
    const int first[4] = {a0, a1, a2, a3};
    for (int i = 0; i < 10; ++i) p.ammo[i] = i < 4 ? first[i] : 0;
}

const int kSpawnDraws = 100;

// The spawn point a respawn uses: drawn among the first ten until a draw finds a ready one, counting only
// points the level's file gave (records above them belong to an earlier map). After kSpawnDraws fruitless
// draws, the loaded point that has waited longest. -1 when the level has no points.
int ChooseSpawnPoint() {
    const int candidates = g_lastSpawnPoint < 9 ? g_lastSpawnPoint + 1 : 10;
    if (candidates <= 0) return -1;
    for (int draw = 0; draw < kSpawnDraws; ++draw) {
        const int k = GameRand() % 10;
        if (k < candidates && g_spawnPoints[k].readyTimer > 5.0f) return k;
    }
    int longest = 0;
    for (int k = 1; k < candidates; ++k)
        if (g_spawnPoints[k].readyTimer > g_spawnPoints[longest].readyTimer) longest = k;
    return longest;
}
}  // namespace

void Player::Init(Simulator* simulator, const Vector3* startPosition, const Vector3* direction, int32_t newSlot) {
    position = *startPosition;
    viewDir = *direction;
    pitch = 0;
    slot = newSlot;
    team = 1;

    body = simulator->CreateRigidBody();
    if (body) {
        body->SetSleepThreshold(0.01f);
        body->SetCollideConnected(true);
        if (BodyGeometry* geometry = body->AddGeometry()) geometry->SetSphereDiameter(kBodyDiameter);
        body->UpdateBoundingInfo();
        body->SetPosition(*startPosition);
    }

    health = 100;
    deathTimer = 0;
    animTimer = 0;
    if (g_gameMode == SinglePlayer) SetAmmo(*this, 80, 0, 0, 0);
    else if (g_gameMode == Host) SetAmmo(*this, 0, 0, 20, 70);
    SetWeaponsReady(*this);

    if (newSlot == 1) {  // the other LAN player waits out of the world until it joins
        if (body) body->SetActive(false);
        deathTimer = animTimer = 20.0f;
        health = -100;
    }
}

void Player::InitWithoutBody(const Vector3* startPosition, const Vector3* direction, int32_t newSlot) {
    position = *startPosition;
    viewDir = *direction;
    pitch = 0;
    slot = newSlot;
    health = 100;
    deathTimer = 0;
    animTimer = 0;
    SetAmmo(*this, 0, 100, 20, 0);
    alive = 1;
    SetWeaponsReady(*this);
    weapon = shownWeapon = 0;
}

void Player::Respawn(int32_t) {
    if (body) body->SetActive(true);
    // With no point at all the body stays where it is, still facing as before.
    const int k = ChooseSpawnPoint();
    if (k >= 0) {
        SpawnPoint& point = g_spawnPoints[k];
        point.readyTimer = 0;
        const Vector3 at(point.position[0], point.position[1], point.position[2]);
        if (body) body->SetPosition(at);
        // Facing the middle of the map; from right above it there is no such direction, and a zero view
        // would blind the shots.
        viewDir = Vector3(-at.x, 0, -at.z);
        viewDir.Normalize();
        if (viewDir.Length() == 0) viewDir = Vector3(1, 0, 0);
    }
    pitch = 0;
    health = 100;
    deathTimer = 0;
    animTimer = 0;

    SetAmmo(*this, 400, 50, 30, 50);
    if (g_careerMode == 1) {  // the story hands out the heavier guns level by level
        if (g_levelNumber < 6) ammo[3] = 0;
        if (g_levelNumber < 4) ammo[2] = 0;
        if (g_levelNumber < 2) ammo[1] = 0;
    }
    g_levelKills = 0;
    g_levelEndTimer = 0;

    alive = 1;
    SetWeaponsReady(*this);
    deadFlag = 0;
    moveState = Still;
    if (g_soundEnabled == 1) g_pickupSound.Play();
}

void RespawnPlayer(int32_t slot) {
    if (g_gameMode == Host) {
        Player& p = g_players[slot];
        p.Respawn(slot);
        SetAmmo(p, 0, 0, 20, 70);
        p.weapon = p.shownWeapon = 2;
    } else if (g_gameMode == SinglePlayer) {
        g_players[0].Respawn(slot);
    }
}
