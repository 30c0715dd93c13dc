#include "render/mdl_model.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/shared_assets.h"

void Monster::Respawn(Vector3 at) {
    body->SetActive(true);
    body->SetPosition(at);
    position = at;
    health = 100;
    deathTimer = 0;
    animTimer = 0;
    growlTimer = 0;
    state = MonsterState::Spawned;
    g_monsterModels[slot].SelectSequence(MonsterSequence::Alive);
}
