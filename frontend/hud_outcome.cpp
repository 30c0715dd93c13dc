// How the level stands: the level-won picture and text, the death overlay and text, the kill counter.
#include <GL/gl.h>

#include "frontend/hud_internal.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/player.h"

void DrawLevelOutcome(float health, const Player& player) {
    const bool won = g_levelKills >= g_killTarget;
    if (won) {
        // Fades in over the 2 s after the target is reached.
        DrawScreenOverlay(g_bmpTextures[BmpSlot::RoundWonOverlay], 0.5f * g_levelEndTimer, GL_SRC_ALPHA,
                          GL_ONE_MINUS_SRC_ALPHA);
    }
    if (health <= 1) {
        if (g_gameMode == GameMode::SinglePlayer) {
            PrintLargeText(245, 270, 1, "    Death!");
        } else if (IsLanGame()) {
            // In a LAN game the screen darkens with the player's death timer.
            glDisable(GL_DEPTH_TEST);
            DrawScreenOverlay(g_bmpTextures[BmpSlot::FadeOverlay], player.deathTimer, GL_DST_COLOR,
                              GL_ONE_MINUS_SRC_ALPHA);
            PrintLargeText(245, 280, 1, "    Death!");
        }
    }
    if (won) PrintLargeText(230, 315, 1, "   Zombies killed!");
    PrintLargeText(550, 575, 1, "ZOMBIES %1i/%1i", g_levelKills, g_killTarget);
}
