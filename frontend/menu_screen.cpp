#include "frontend/menu_screen.h"

#include <GL/gl.h>

#include "frontend/menu_screen_internal.h"
#include "frontend/menu_state.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"

namespace {
void DrawFadeOverlay() {
    if (g_menuFadeClock < 1.0f) {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        DrawScreenOverlay(g_bmpTextures[BmpSlot::FadeOverlay], 1 - g_menuFadeClock, GL_DST_COLOR,
                          GL_ONE_MINUS_SRC_ALPHA);
    }
    g_menuFadeClock += 0.01f * g_frameTime;
}

// The sprite's centre stands 20 units below the mapped point, where the arrow's tip lies in the picture.
void DrawCursorSprite() {
    glDisable(GL_BLEND);
    const float x = float(g_cursorX), y = float(580 - g_cursorY);
    glTranslatef(x, y, 0);
    DrawMaskedPicture(BmpSlot::CursorMask, BmpSlot::Cursor, -32, -32, 32, 32);
    glEnable(GL_DEPTH_TEST);
    glTranslatef(-x, -y, 0);
}
}  // namespace

void DrawMaskedPicture(int maskSlot, int pictureSlot, float x0, float y0, float x1, float y1) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    DrawScreenQuad(g_bmpTextures[maskSlot], x0, y0, x1, y1);
    glBlendFunc(GL_ONE, GL_ONE);
    DrawScreenQuad(g_bmpTextures[pictureSlot], x0, y0, x1, y1);
    glDisable(GL_BLEND);
}

void ReadMenuCursor() {
    GetCursorPos(&g_cursorScreenPos);
    double scale;
    switch (g_resolutionIndex) {
        case ResolutionIndex::Res640x480: scale = 1.25; break;
        case ResolutionIndex::Res800x600: scale = 1.0; break;
        // 0.75 rather than 800/1024: the mapped cursor reaches (767, 575) at most.
        case ResolutionIndex::Res1024x768: scale = 0.75; break;
        default: return;
    }
    g_cursorX = int32_t(g_cursorScreenPos.x * scale);
    g_cursorY = int32_t(g_cursorScreenPos.y * scale);
}

void DrawMenuButton(uint8_t highlighted) {
    DrawMaskedPicture(BmpSlot::ButtonMask, highlighted ? BmpSlot::ButtonHover : BmpSlot::Button, -31, -8, 233, 40);
}

void DrawMenuScreen() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    DrawCurrentScreen();
    DrawFadeOverlay();
    ReadMenuCursor();
    // Read again: the intro may have changed the screen while it was drawn.
    if (g_screenState != ScreenId::IntroPicture) DrawCursorSprite();

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
