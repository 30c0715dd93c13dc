// The radar in the top-left corner: the player at its centre, the live monsters nearby around it.
#include <GL/gl.h>

#include "frontend/hud_internal.h"
#include "math/heading.h"
#include "math/scalar.h"
#include "math/vector3.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

namespace {
uint32_t DotOfTeam(int32_t team) { return g_bmpTextures[team == 1 ? BmpSlot::RadarDotTeam1 : BmpSlot::RadarDotTeam2]; }
}  // namespace

void DrawRadar(const Player& player) {
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glTranslatef(64, 536, 0);
    DrawScreenQuad(g_bmpTextures[BmpSlot::Radar], -64, -64, 64, 64);
    // The dots are opaque once the weapon is up, and stay additive while it changes.
    if (player.weaponRaise > 0.9f) glDisable(GL_BLEND);
    DrawScreenQuad(DotOfTeam(player.team), -2, -2, 2, 2);

    // Turned so that the view points up the radar and the player's right to the right.
    Vector3 view = player.viewDir;
    view.y = 0;
    view.Normalize();
    const float angle = float(HeadingDelta(view, Vector3(0, 0, 1)) * 57.29578 - 180);
    for (int32_t k = 0; k <= g_lastMonsterIndex; ++k) {
        const Monster& monster = g_monsters[k];
        // A LAN game's monster records have no bodies.
        const bool inPlay = (monster.team == 1 || monster.team == 2) && monster.health > 0 && monster.body;
        if (!inPlay) continue;
        // A square window of about 35 world units each way.
        const Vector3 d = (monster.body->GetPosition() - player.position) * 1.75f;
        if (!(AbsFloat(d.x) < 61 && AbsFloat(d.z) < 61)) continue;
        glRotatef(angle, 0, 0, 1);
        glTranslatef(d.x, -d.z, 0);
        DrawScreenQuad(DotOfTeam(monster.team), -2, -2, 2, 2);
        glTranslatef(-d.x, d.z, 0);
        glRotatef(-angle, 0, 0, 1);
    }
    glTranslatef(-64, -536, 0);
    glDisable(GL_BLEND);
}
