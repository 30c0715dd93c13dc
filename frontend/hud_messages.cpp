// The pick-up messages with their timers, and the damage overlay.
#include <GL/gl.h>

#include <cmath>

#include "frontend/hud.h"
#include "frontend/hud_internal.h"
#include "platform/random.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/frame_state.h"
#include "world/prizes.h"

float g_damageFlashPhase = 0;
int32_t g_damageFlashImage = 0;

namespace {
struct PickupLine {
    const float* timer;
    int32_t kind;  // the g_pickupMessageKind that shows it
    const char* text;
    int32_t y;
};
// An ammunition pick-up sets kind 0 as the largest health pack does.
const PickupLine kPickupLines[] = {
    {&g_ammoMessageTimer, 0, "    + Ammo", 450},
    {&g_healthMessageTimer, 0, "  +25 Health", 470},
    {&g_healthMessageTimer, 1, "  +15 Health", 490},
    {&g_healthMessageTimer, 2, "  +10 Health", 510},
};

const int kDamagePictures[4] = {TgaSlot::DamageFlash0, TgaSlot::DamageFlash1, TgaSlot::DamageFlash2,
                                TgaSlot::DamageFlash3};
}  // namespace

void DrawPickupMessages() {
    // The timer is the brightness: white for its first 1.45 s, then green.
    for (const PickupLine& line : kPickupLines)
        if (*line.timer > 0 && g_pickupMessageKind == line.kind)
            PrintSmallText(335, line.y, *line.timer, 1, "%s", line.text);
    // 0.2 a second, shown or not: a message lasts 5 s.
    g_ammoMessageTimer -= 0.002f * g_frameTime;
    g_healthMessageTimer -= 0.002f * g_frameTime;
}

void DrawDamageOverlay(float hurtFlash) {
    // Each half wave of the phase shows one picture, chosen anew at its start.
    g_damageFlashPhase += 0.04f * g_frameTime;
    if (g_damageFlashPhase > 3.1415927f) {
        g_damageFlashPhase = 0;
        g_damageFlashImage = GameRand() % 4;
    }
    DrawScreenOverlay(g_tgaTextures[kDamagePictures[g_damageFlashImage]].glName,
                      float(std::sin(g_damageFlashPhase)) * hurtFlash, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
