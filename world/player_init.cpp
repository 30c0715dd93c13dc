#include "world/player.h"

#include "world/game_mode.h"
#include "world/physics_kit.h"
#include "world/player_internal.h"

Player g_players[2];

static const float kBodyDiameter = 2.5f;

void SetWeaponsReady(Player& p) {
    p.spareFlag1 = 0;
    p.spareWord1 = 0;
    p.weaponRaise = 1.0f;
    p.weapon = p.shownWeapon = g_gameMode == GameMode::Host ? 2 : 0;  // a LAN game starts with the third gun
    p.raiseOffset = 0;
    p.recoilPhase = 0;
    p.spareFlag2 = 0;
}

void SetAmmo(Player& p, int a0, int a1, int a2, int a3) {
    const int first[4] = {a0, a1, a2, a3};
    for (int i = 0; i < 10; ++i) p.ammo[i] = i < 4 ? first[i] : 0;
}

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
    if (g_gameMode == GameMode::SinglePlayer) SetAmmo(*this, 80, 0, 0, 0);
    else if (g_gameMode == GameMode::Host) SetAmmo(*this, 0, 0, 20, 70);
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
