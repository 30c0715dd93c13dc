// Blood sprayed by a hit and smoke puffed by a wall hit: particles spawned from the triggers, then aged,
// moved and drawn facing the eye.
#include <GL/gl.h>

#include "platform/random.h"
#include "render/billboard.h"
#include "render/effects.h"
#include "render/effects_internal.h"
#include "render/textures.h"
#include "state/frame_state.h"

namespace {
const int kBloodPerBurst = 11;
const int kSmokePerHit = 2;

// Drawn at the position before the move.
void DrawAndMoveParticle(EffectParticle& p, const Vector3& eye, float scale) {
    glColor4f(1, 1, 1, p.life);
    DrawBillboard(eye.x, eye.y, eye.z, p.position[0], p.position[1], p.position[2], scale, scale, scale);
    const float dt = g_frameTime;
    for (int a = 0; a < 3; ++a) {
        p.position[a] += p.velocity[a] / (g_particleSlowdown * 2000) * dt;
        p.velocity[a] += p.acceleration[a] * dt;
    }
    p.life -= dt * p.decay;
}

void SpawnParticle(EffectParticle& p, const Vector3& at, float decay, float velocityScale, float lift) {
    p.active = 1;
    p.life = 1.0f;
    for (int a = 0; a < 3; ++a) p.position[a] = at[a];
    p.decay = decay;
    for (int a = 0; a < 3; ++a) p.velocity[a] = float((GameRand() % 100) - 50) * velocityScale;
    p.acceleration[0] = 0;
    p.acceleration[1] = lift;
    p.acceleration[2] = 0;
}
}  // namespace

void BeginEffectQuads() {
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void EndEffectQuads() {
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void DrawBloodBurst(const Vector3& eye) {
    glDisable(GL_LIGHTING);
    BeginEffectQuads();
    glDisable(GL_DEPTH_TEST);  // blood shows through walls
    glBindTexture(GL_TEXTURE_2D, g_tgaTextures[TgaSlot::BloodParticle].glName);

    if (g_spawnBloodBurst) {
        // Only particles that have died (life below 0) are taken, the lowest first.
        int spawned = 0;
        for (int i = 0; i < kBloodParticleCount && spawned < kBloodPerBurst; ++i) {
            EffectParticle& p = g_bloodParticles[i];
            if (!(p.life < 0)) continue;
            const float decay = float(GameRand() % 100) / 1000.0f + 0.009f;
            SpawnParticle(p, g_bloodSpawnPoint, decay, 0.7f, -2.0f);
            ++spawned;
        }
        g_spawnBloodBurst = 0;  // dropped when none was free
    }
    // A dead particle keeps moving, invisible, until a later burst takes it.
    for (EffectParticle& p : g_bloodParticles)
        if (p.active) DrawAndMoveParticle(p, eye, (1.2f - p.life) * 0.5f);

    EndEffectQuads();
    glEnable(GL_DEPTH_TEST);
}

void DrawImpactSmoke(const Vector3& eye) {
    glDisable(GL_LIGHTING);
    BeginEffectQuads();
    glBindTexture(GL_TEXTURE_2D, g_tgaTextures[TgaSlot::Smoke].glName);

    if (g_spawnImpactSmoke) {
        int spawned = 0;
        for (int i = 0; i < kSmokeParticleCount && spawned < kSmokePerHit; ++i) {
            EffectParticle& p = g_smokeParticles[i];
            if (p.life > 0) continue;
            const float decay = (float((GameRand() % 100) - 50) * 0.00002f + 0.004f) * 1.5f;
            SpawnParticle(p, g_impactPoint, decay, 0.01f, 0.29f);
            p.size = g_impactStrength;
            ++spawned;
        }
        g_spawnImpactSmoke = 0;
    }
    for (EffectParticle& p : g_smokeParticles)
        if (p.life > 0) DrawAndMoveParticle(p, eye, 0.28f * p.size * (2.0f - p.life));

    EndEffectQuads();
}
