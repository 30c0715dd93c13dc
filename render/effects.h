#pragma once
// The marks and triggers that shots leave for the in-world effects to draw, and the particles those
// effects spray. A mark or pool slot is free while its life is 0 or less; a trigger is consumed by the
// next drawing of its effect, in the frame of the shot.
#include <cstdint>

#include "math/vector3.h"

// A bullet mark on a wall.
struct ImpactMark {
    Vector3 position;  // on the wall
    Vector3 tip;       // position plus the wall's outward normal
    int32_t kind;      // 0..3, picks the texture
    float size;
    float life;  // 1.0 when written
};

// A blood pool under a killed monster.
struct BloodDecal {
    Vector3 position;  // on the floor
    Vector3 tip;       // position plus the floor's upward normal
    float life;        // 1.0 when written
    int32_t kind;      // 0..1, picks the texture
};

// One blood or smoke particle.
struct EffectParticle {
    uint8_t active;  // 1 once spawned or given its start values
    float life;      // 1.0 at spawn; also the alpha
    float decay;     // life lost per hundredth of a second
    float position[3];
    float velocity[3];  // moves the position by velocity / (g_particleSlowdown x 2000) per hundredth
    float acceleration[3];
    float size;  // smoke only: the wall hit's strength
};

enum {
    kImpactMarkCapacity = 200,
    kBloodDecalCapacity = 30,
    kBloodParticleCount = 50,
    kSmokeParticleCount = 400,
    kResetParticleCount = 50,  // the particles of each table that the renderer's start gives values
};

extern const int32_t g_impactMarkCount;  // 200
extern const int32_t g_bloodDecalCount;  // 30
extern ImpactMark g_impactMarks[kImpactMarkCapacity];
extern BloodDecal g_bloodDecals[kBloodDecalCapacity];

extern uint8_t g_spawnBloodBurst;  // a blood burst starts at g_bloodSpawnPoint
extern Vector3 g_bloodSpawnPoint;
extern uint8_t g_spawnImpactSmoke;  // a puff of smoke starts at g_impactPoint
extern Vector3 g_impactPoint;       // the wall hit pushed out along the wall's normal
extern float g_impactStrength;      // the smoke's size, by weapon

// Written by the effects below; the renderer's start gives the first particles their values.
extern EffectParticle g_bloodParticles[kBloodParticleCount];
extern EffectParticle g_smokeParticles[kSmokeParticleCount];
extern const float g_particleSlowdown;  // 2.0, shared by the blood and smoke motion

// Frees every mark and pool (a new level keeps none of the last one's).
void ClearEffectMarks();
// At every window creation: the first particles of both tables active, dead, with random motion that the
// first spawn overwrites. The other smoke particles are left as they are.
void ResetEffectParticles();

// The viewer point the particles face: the camera's eye, with a trace of the walk bob.
Vector3 EffectEyePoint(const Vector3& cameraPos, float bobPhase);

// Each spawns from its trigger (where it has one), ages and draws its table; GL lighting is off. The
// blood shows through walls; smoke, marks and pools are depth-tested.
void DrawBloodBurst(const Vector3& eye);
void DrawImpactSmoke(const Vector3& eye);
void DrawImpactMarks();
void DrawBloodDecals();
