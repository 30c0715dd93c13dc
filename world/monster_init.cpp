#include "world/monster.h"

#include "world/physics_kit.h"

Monster g_monsters[10];
int32_t g_lastMonsterIndex = 7;

void Monster::Init(Simulator* simulator, Vector3 parkPosition, int32_t newSlot) {
    slot = newSlot;
    body = simulator->CreateRigidBody();
    if (body) {
        body->SetSleepThreshold(0.01f);
        body->SetCollideConnected(true);
        if (BodyGeometry* geometry = body->AddGeometry()) geometry->SetSphereDiameter(2.5f);
        body->UpdateBoundingInfo();
        body->SetPosition(parkPosition);
    }
    health = -100;
    deathTimer = 8.0f;
    animTimer = 0;
    growlTimer = 0;
    state = MonsterState::Spawned;
}
