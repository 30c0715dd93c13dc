#include "render/effects.h"

#include <cmath>

#include "platform/random.h"

const int32_t g_impactMarkCount = kImpactMarkCapacity;
const int32_t g_bloodDecalCount = kBloodDecalCapacity;
ImpactMark g_impactMarks[kImpactMarkCapacity];
BloodDecal g_bloodDecals[kBloodDecalCapacity];

uint8_t g_spawnBloodBurst = 0;
Vector3 g_bloodSpawnPoint;
uint8_t g_spawnImpactSmoke = 0;
Vector3 g_impactPoint;
float g_impactStrength = 0;

EffectParticle g_bloodParticles[kBloodParticleCount];
EffectParticle g_smokeParticles[kSmokeParticleCount];
const float g_particleSlowdown = 2.0f;

void ClearEffectMarks() {
    for (ImpactMark& mark : g_impactMarks) mark.life = 0;
    for (BloodDecal& pool : g_bloodDecals) pool.life = 0;
}

namespace {
void ResetParticle(EffectParticle& p) {
    p.active = 1;
    p.life = 0;
    p.decay = float(GameRand() % 100) / 1000.0f + 0.003f;
    p.velocity[0] = float((GameRand() % 50 - 26) * 10);
    p.velocity[1] = float((GameRand() % 50 - 25) * 10);
    p.velocity[2] = float((GameRand() % 50 - 25) * 10);
    p.acceleration[0] = 0;
    p.acceleration[1] = -0.1f;
    p.acceleration[2] = 0;
}
}  // namespace

void ResetEffectParticles() {
    for (int i = 0; i < kResetParticleCount; ++i) ResetParticle(g_bloodParticles[i]);
    for (int i = 0; i < kResetParticleCount; ++i) ResetParticle(g_smokeParticles[i]);
}

Vector3 EffectEyePoint(const Vector3& cameraPos, float bobPhase) {
    return Vector3(cameraPos.x, float(double(cameraPos.y) + 2.5 + std::sin(double(bobPhase)) * 0.005), cameraPos.z);
}
