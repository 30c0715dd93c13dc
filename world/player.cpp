#include "world/player.h"

#include "frontend/campaign.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "platform/random.h"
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

// The ready spawn point a respawn uses: drawn among the first ten, but only among points the level's
// file gave; -1 when none of them is ready.
int DrawReadySpawnPoint() {
    const int candidates = g_lastSpawnPoint < 9 ? g_lastSpawnPoint + 1 : 10;
    bool anyReady = false;
    for (int k = 0; k < candidates; ++k) anyReady = anyReady || g_spawnPoints[k].readyTimer > 5.0f;
    if (!anyReady) return -1;
    int k;
    do k = GameRand() % 10;
    while (k >= candidates || !(g_spawnPoints[k].readyTimer > 5.0f));
    return k;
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
    // With no ready point the body stays where it is, still facing as before.
    const int k = DrawReadySpawnPoint();
    if (k >= 0) {
        SpawnPoint& point = g_spawnPoints[k];
        point.readyTimer = 0;
        const Vector3 at(point.position[0], point.position[1], point.position[2]);
        if (body) body->SetPosition(at);
        viewDir = Vector3(-at.x, 0, -at.z);
        viewDir.Normalize();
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
