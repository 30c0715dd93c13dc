#include "tests/support/scene_with_bloom.h"

#include <GL/gl.h>

#include <initializer_list>

#include "render/renderer.h"

void ShowSceneWithBloom() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    for (GLuint texture : {g_sceneTexture, g_bloomTexture}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(0, 0);
        glTexCoord2f(1, 0);
        glVertex2f(800, 0);
        glTexCoord2f(1, 1);
        glVertex2f(800, 600);
        glTexCoord2f(0, 1);
        glVertex2f(0, 600);
        glEnd();
        glBlendFunc(GL_ONE, GL_ONE);
        glEnable(GL_BLEND);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_FOG);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
