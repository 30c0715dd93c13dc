// The head-up display, in the order it draws:
//   orthographic 800 x 600 projection, identity, lighting off
//   the scene copy replaces the frame, its bloom is added
//   lighting and depth test off, crosshair
//   health gauge
//   LAN scores (host and client)
//   health number, weapon strip with the ammunition counts
//   pick-up messages and their timers, damage overlay
//   level-won picture, death, level-won text, kill counter
//   radar (single player)
//   lighting and depth test on, projection back, identity
#include "frontend/hud.h"

#include <GL/gl.h>

#include "frontend/hud_internal.h"
#include "render/renderer.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "world/game_mode.h"
#include "world/player.h"

void DrawHud() {
    const Player& player = g_players[0];
    const float health = ShownHealth(player);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);

    // The scene copy replaces whatever the post-processing passes left in the frame.
    glColor4f(1, 1, 1, 1);
    DrawScreenQuad(g_sceneTexture, 0, 0, 800, 600);
    DrawScreenOverlay(g_bloomTexture, 1, GL_ONE, GL_ONE);

    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_ONE, GL_ONE);
    DrawScreenQuad(g_bmpTextures[BmpSlot::Crosshair], 384, 284, 416, 316);
    glDisable(GL_BLEND);

    DrawHealthGauge(health);
    if (IsLanGame()) DrawNetworkScores();
    DrawHealthNumber(health);
    DrawWeaponStrip(player);
    DrawPickupMessages();
    if (player.hurtFlash > 0) DrawDamageOverlay(player.hurtFlash);
    DrawLevelOutcome(health, player);
    if (g_gameMode == GameMode::SinglePlayer) DrawRadar(player);

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
