// The health gauge at the bottom-left and the health number on it.
#include <GL/gl.h>

#include <cmath>

#include "frontend/hud_internal.h"
#include "math/scalar.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "world/player.h"

float ShownHealth(const Player& player) { return std::isfinite(player.health) ? player.health : 0.0f; }

void DrawHealthGauge(float health) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    // All three quads reach 30 units past the left edge of the screen.
    DrawScreenQuad(g_tgaTextures[TgaSlot::HealthGaugeBack].glName, -30, 0, 170, 200);
    // The fill grows up from the bottom and shows the lower part of its picture; no health, no height.
    float fill = health * 0.01f;
    if (fill > 1.0f) fill = 1.0f;
    DrawScreenQuad(g_tgaTextures[TgaSlot::HealthGaugeFill].glName, -30, 0, 170, 200 * fill, 0, 0, 1, fill);
    if (health > 100) {
        const float over = (health - 100) * 0.01f;
        DrawScreenQuad(g_tgaTextures[TgaSlot::HealthGaugeOver].glName, -30, 0, 170, 200 * over, 0, 0, 1, over);
    }
    glDisable(GL_BLEND);
}

void DrawHealthNumber(float health) {
    // Above 100 the number comes in two parts: 100 and what lies over it.
    if (health > 100) {
        PrintLargeText(8, 75, 1, "%2i", 100);
        PrintLargeText(78, 75, 1, "%2i", FloatToInt(health - 100));
    } else if (health > 1) {
        PrintLargeText(8, 75, 1, "%2i", FloatToInt(health));
    }
}
