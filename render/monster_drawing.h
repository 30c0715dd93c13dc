#pragma once
// The monsters on screen: each turned toward where it walks, animated, lit by the lights moved into
// its own model space, and sunk into the floor a while after its death.
#include <cstdint>

#include "math/vector3.h"

struct MdlModel;

enum { kMonsterFigureCount = 8 };

// What the drawing reads of one monster slot, gathered by the world each frame.
struct MonsterFigure {
    uint8_t hasBody;  // 0: nothing places it (LAN games have no monster bodies); the slot is skipped
    Vector3 position;  // of its body
    Vector3 velocity;
    float health;
    float* deathTimer;  // the monster's own: advanced here while it is dead
};

// Degrees, by slot; carried over respawns and levels.
extern float g_monsterDisplayYaw[kMonsterFigureCount];

// One step of a displayed heading toward its target, the short way round, at 1 degree per hundredth.
float TurnDisplayedHeading(float heading, float target, float dt);
// Onto the modelview: the place, the sinking of a corpse whose death timer has passed 3.5, the heading,
// and the model's z-up, +x-facing space.
void ApplyMonsterTransform(const Vector3& position, float heading, float health, float deathTimer);

// With the light program bound, the lights selected and the camera on the modelview. Leaves the
// modelview as it found it, face culling off with GL_BACK selected, GL_NORMALIZE on, front faces CCW.
void DrawMonsters(const MonsterFigure figures[kMonsterFigureCount], MdlModel models[kMonsterFigureCount]);
