#include "render/splash_screen.h"

#include <GL/gl.h>

#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"

void DrawSplashScreen(uint32_t mode) {
    glColor4f(1, 1, 1, 1);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);

    if (mode == SplashMode::Splash) DrawScreenQuad(g_splashTextures[SplashSlot::SplashPicture], 0, 0, 800, 600);
    if (mode == SplashMode::Loading) {
        DrawScreenQuad(g_splashTextures[SplashSlot::LoadingPicture], 0, 0, 800, 600);
        glEnable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
        PrintSmallText(510, 10, 1.0f, 1, "        Loading...");
        glDisable(GL_BLEND);
        glEnable(GL_LIGHTING);
    }

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
