#pragma once
#include <cstdint>

#include "math/vector3.h"

class RigidBody;
class Simulator;

namespace MonsterState {
enum : int32_t { Spawned = 30, DeathHandled = 666 };
}

// Sequences of a monster model.
namespace MonsterSequence {
enum : int32_t { Alive = 3, DeathA = 19, DeathB = 21 };
}

// One of the monsters that hunt player 0 in single player. The fields keep this order.
class Monster {
public:
    float health;
    float deathTimer;
    float animTimer;
    float growlTimer;
    Vector3 position;
    Vector3 chaseDir;
    Vector3 velocity;
    RigidBody* body;  // owned by the level's simulator
    int32_t team;     // 0: not in play
    int32_t state;
    int32_t slot;     // also the index of its model
    uint8_t hasTarget;

    // A sphere parked at the given place, dead and ready to be respawned at once; the team is the caller's.
    void Init(Simulator* simulator, Vector3 parkPosition, int32_t newSlot);
    // Back in play at the given place with full health, walking.
    void Respawn(Vector3 at);
    // A live monster's think: chase player 0, cry, bite within reach, keep to its top speed.
    void UpdateAi();
};

extern Monster g_monsters[10];
extern int32_t g_lastMonsterIndex;  // monsters 0..7 are used

// Once per game tick in single player: at most one monster enters the map, the live ones think, and
// each new death is handled (a prize may drop, the death sequence starts, the body leaves the world).
void UpdateMonsters();
