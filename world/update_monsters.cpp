// The monsters of a level as a group: one enters the map per tick at most, the live ones think, and
// each new death drops a prize, plays a death sequence and takes the body out of the world.
#include <cstdint>

#include "platform/random.h"
#include "render/mdl_model.h"
#include "world/camera.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/prizes.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"

namespace {
const float kRespawnDelay = 4.5f;  // deathTimer runs at half speed: about 9 s after death
const float kPointReady = 5.0f;
const float kAwayFromCamera = 2000.0f;  // squared: about 44.7 units
const float kPrizeLifetime = 15.0f;

// Only points the level's file gave count; records above them belong to an earlier map.
bool UsableSpawnPoint(int k) {
    if (k > g_lastSpawnPoint) return false;
    const SpawnPoint& point = g_spawnPoints[k];
    const float dx = point.position[0] - g_cameraPos.x, dy = point.position[1] - g_cameraPos.y,
                dz = point.position[2] - g_cameraPos.z;
    return point.readyTimer > kPointReady && dx * dx + dy * dy + dz * dz > kAwayFromCamera;
}

void RespawnOneMonster() {
    Monster* candidate = nullptr;
    for (int i = 0; i <= g_lastMonsterIndex && !candidate; ++i)
        if (g_monsters[i].team != 0 && g_monsters[i].deathTimer > kRespawnDelay) candidate = &g_monsters[i];
    const int k = GameRand() % 10;  // drawn in every tick
    if (!candidate || !UsableSpawnPoint(k)) return;
    SpawnPoint& point = g_spawnPoints[k];
    point.readyTimer = 0;
    candidate->Respawn(Vector3(point.position[0], point.position[1], point.position[2]));
}

// Only the first free slot is tried; each of the four kinds drops one time in ten.
void DropPrize(const Vector3& p) {
    for (Prize& prize : g_prizes) {
        if (prize.kind != PrizeKind::None) continue;
        const int r = GameRand() % 10;
        if (r <= PrizeKind::Health25) {
            prize.kind = r;
            prize.lifetime = kPrizeLifetime;
            prize.position[0] = p.x;
            prize.position[1] = p.y;
            prize.position[2] = p.z;
        }
        return;
    }
}
}  // namespace

void UpdateMonsters() {
    RespawnOneMonster();
    for (int i = 0; i <= g_lastMonsterIndex; ++i) {
        Monster& m = g_monsters[i];
        if (m.team == 0) continue;
        const Vector3 p = m.body->GetPosition();
        if (m.health > 0) m.UpdateAi();
        if (m.state != MonsterState::DeathHandled && m.health <= 0) {
            DropPrize(p);
            m.state = MonsterState::DeathHandled;
            g_monsterModels[m.slot].SelectSequence(GameRand() % 2 == 0 ? MonsterSequence::DeathA
                                                                       : MonsterSequence::DeathB);
            m.body->SetActive(false);  // the corpse leaves the simulation
        }
    }
}
