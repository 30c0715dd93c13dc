// The weapon strip at the right edge: one band of the strip picture and the ammunition count per gun.
#include <GL/gl.h>

#include "frontend/hud_internal.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "world/player.h"

void DrawWeaponStrip(const Player& player) {
    for (int32_t i = 0; i < 4; ++i) {
        // Compared, never used as an index: a weapon outside 0..3 from a LAN packet selects no slot.
        const bool selected = i == player.weapon;
        const bool loaded = player.ammo[i] > 0;
        // The selected gun is white, the others red; an empty one dims to 0.35.
        const float level = loaded ? 1.0f : 0.35f;
        const float other = selected ? level : 0.0f;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glColor4f(level, other, other, level);
        // Gun 0 is the top quarter of the picture.
        const float centreY = 180 - 50.0f * i;
        DrawScreenQuad(g_bmpTextures[BmpSlot::WeaponStrip], 730, centreY - 35, 800, centreY + 35, 0,
                       0.75f - 0.25f * i, 1, 1.0f - 0.25f * i);

        g_largeTextOverride = 1;
        g_largeTextWhite = selected ? 1 : 0;
        g_largeTextAlpha = loaded ? 1.0f : 0.35f;
        PrintLargeText(660, 178 - 50 * i, 1, "%2i", player.ammo[i]);
        g_largeTextOverride = 0;
        g_largeTextWhite = 0;
        g_largeTextAlpha = 1.0f;
    }
    glDisable(GL_BLEND);
}
