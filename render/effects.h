#pragma once
// The marks and triggers that shots leave for the in-world effects to draw. A mark or pool slot is
// free while its life is 0 or less; a trigger is consumed by the next drawing of its effect.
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

enum { kImpactMarkCapacity = 200, kBloodDecalCapacity = 30 };

extern const int32_t g_impactMarkCount;  // 200
extern const int32_t g_bloodDecalCount;  // 30
extern ImpactMark g_impactMarks[kImpactMarkCapacity];
extern BloodDecal g_bloodDecals[kBloodDecalCapacity];

extern uint8_t g_spawnBloodBurst;  // a blood burst starts at g_bloodSpawnPoint
extern Vector3 g_bloodSpawnPoint;
extern uint8_t g_spawnImpactSmoke;  // a puff of smoke starts at g_impactPoint
extern Vector3 g_impactPoint;       // the wall hit pushed out along the wall's normal
extern float g_impactStrength;      // the smoke's size, by weapon

// Frees every mark and pool (a new level keeps none of the last one's).
void ClearEffectMarks();
