#include "world/prizes.h"

#include <GL/gl.h>

#include <cmath>

#include "audio/global_sounds.h"
#include "render/ms3d_model.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/settings_state.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/shared_assets.h"

Prize g_prizes[kPrizeSlotCount] = {
    {{0, 0, 0}, PrizeKind::None, 0}, {{0, 0, 0}, PrizeKind::None, 0}, {{0, 0, 0}, PrizeKind::None, 0},
    {{0, 0, 0}, PrizeKind::None, 0}, {{0, 0, 0}, PrizeKind::None, 0}, {{0, 0, 0}, PrizeKind::None, 0}};
float g_prizePhase = 0;
float g_ammoMessageTimer = 0;
float g_healthMessageTimer = 0;
int32_t g_pickupMessageKind = 0;

namespace {
const float kReachSquared = 10.0f;

bool IsLive(const Prize& prize) { return prize.lifetime > 0 && prize.kind >= 0; }

void DrawPrize(const Prize& prize, double bob) {
    // Ammunition is the fourth model, the largest health pack the first.
    static const int kModelOfKind[4] = {3, 1, 2, 0};
    const float x = prize.position[0], y = float(prize.position[1] + 0.2 * bob + 0.5), z = prize.position[2];
    const float spin = 100 * g_prizePhase;
    glTranslatef(x, y, z);
    glRotatef(spin, 0, 1, 0);
    g_prizeModels[kModelOfKind[prize.kind]]->DrawLit();
    glRotatef(-spin, 0, 1, 0);
    glTranslatef(-x, -y, -z);
}

void TakeAmmo(Player& p) {
    static const int32_t kGain[4] = {50, 30, 5, 30};
    static const int32_t kCap[4] = {400, 100, 30, 100};
    g_pickupMessageKind = 0;
    for (int i = 0; i < 4; ++i) {
        p.ammo[i] += kGain[i];
        if (p.ammo[i] > kCap[i]) p.ammo[i] = kCap[i];
    }
    for (int i = 4; i <= 5; ++i)
        if (p.ammo[i] > 0) p.ammo[i] = 0;
    if (g_careerMode == 1) {  // the story's locked guns stay empty
        if (g_levelNumber < 6) p.ammo[3] = 0;
        if (g_levelNumber < 4) p.ammo[2] = 0;
        if (g_levelNumber < 2) p.ammo[1] = 0;
    }
    g_ammoMessageTimer = 1.0f;
}

void TakeHealth(Player& p, float amount, int32_t message) {
    g_healthMessageTimer = 1.0f;
    g_pickupMessageKind = message;
    p.health += amount;
    if (p.health >= 200) p.health = 200;
}
}  // namespace

void UpdatePrizes() {
    g_prizePhase += 0.02 * g_frameTime;
    const double bob = std::sin(5.0 * g_prizePhase);
    Player& p = g_players[0];
    for (Prize& prize : g_prizes) {
        if (!IsLive(prize)) continue;
        const float dx = p.position.x - prize.position[0], dy = p.position.y - prize.position[1],
                    dz = p.position.z - prize.position[2];
        const float d2 = dx * dx + dy * dy + dz * dz;
        DrawPrize(prize, bob);
        prize.lifetime -= 0.01f * g_frameTime;
        if (prize.lifetime <= 0) prize.kind = PrizeKind::None;
        if (!(d2 < kReachSquared) || !IsLive(prize)) continue;

        if (g_soundEnabled) g_pickupSound.Play();
        const int32_t kind = prize.kind;
        prize.kind = PrizeKind::None;
        switch (kind) {
            case PrizeKind::Ammo: TakeAmmo(p); break;
            case PrizeKind::Health10: TakeHealth(p, 10, 2); break;
            case PrizeKind::Health15: TakeHealth(p, 15, 1); break;
            case PrizeKind::Health25: TakeHealth(p, 25, 0); break;
            default: break;
        }
    }
}
