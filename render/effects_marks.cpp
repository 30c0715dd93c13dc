// Bullet marks on walls and blood pools on floors: aged every frame, faded out over their last tenth,
// drawn lying flat on their surface (each quad faces its own tip).
#include <GL/gl.h>

#include "render/billboard.h"
#include "render/effects.h"
#include "render/effects_internal.h"
#include "render/textures.h"
#include "state/frame_state.h"

namespace {
// Ages a live mark or pool by `rate` per hundredth and sets its colour and texture: opaque until the last
// tenth of its life, then fading with it; a kind without a texture keeps the one bound before. False
// for a free slot.
bool AgeFlatQuad(float& life, float rate, int32_t kind, const int* slots, int kinds) {
    if (!(life > 0)) return false;
    life -= rate * g_frameTime;
    glColor4f(1, 1, 1, life > 0.1f ? 1.0f : life * 10);
    if (kind >= 0 && kind < kinds) glBindTexture(GL_TEXTURE_2D, g_tgaTextures[slots[kind]].glName);
    return true;
}

// A new pool shows nothing for 0.4 s, then grows to full size over the next 0.5 s.
float PoolScale(float life) {
    if (life >= 0.996f) return 0;
    if (double(life) > 0.991) return float((0.996 - double(life)) * 200);
    return 1;
}

void DrawFlat(const Vector3& tip, const Vector3& position, float scale) {
    DrawBillboard(tip.x, tip.y, tip.z, position.x, position.y, position.z, scale, scale, scale);
}
}  // namespace

// A mark lasts 10 s.
void DrawImpactMarks() {
    static const int kTextures[4] = {TgaSlot::ImpactMark0, TgaSlot::ImpactMark1, TgaSlot::ImpactMark2,
                                     TgaSlot::ImpactMark3};
    BeginEffectQuads();
    for (int i = 0; i < g_impactMarkCount; ++i) {
        ImpactMark& mark = g_impactMarks[i];
        if (AgeFlatQuad(mark.life, 0.001f, mark.kind, kTextures, 4)) DrawFlat(mark.tip, mark.position, 0.3f * mark.size);
    }
    EndEffectQuads();
}

// A pool lasts 100 s.
void DrawBloodDecals() {
    static const int kTextures[2] = {TgaSlot::BloodDecal, TgaSlot::BloodParticle};
    BeginEffectQuads();
    for (int i = 0; i < g_bloodDecalCount; ++i) {
        BloodDecal& pool = g_bloodDecals[i];
        if (AgeFlatQuad(pool.life, 0.0001f, pool.kind, kTextures, 2))
            DrawFlat(pool.tip, pool.position, PoolScale(pool.life));
    }
    EndEffectQuads();
}
