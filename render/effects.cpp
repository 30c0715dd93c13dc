#include "render/effects.h"

const int32_t g_impactMarkCount = kImpactMarkCapacity;
const int32_t g_bloodDecalCount = kBloodDecalCapacity;
ImpactMark g_impactMarks[kImpactMarkCapacity];
BloodDecal g_bloodDecals[kBloodDecalCapacity];

uint8_t g_spawnBloodBurst = 0;
Vector3 g_bloodSpawnPoint;
uint8_t g_spawnImpactSmoke = 0;
Vector3 g_impactPoint;
float g_impactStrength = 0;

void ClearEffectMarks() {
    for (ImpactMark& mark : g_impactMarks) mark.life = 0;
    for (BloodDecal& pool : g_bloodDecals) pool.life = 0;
}
