#include "render/screen_quad.h"

#include <GL/gl.h>

static ScreenQuadRecorder s_recorder = nullptr;

void SetScreenQuadRecorder(ScreenQuadRecorder recorder) { s_recorder = recorder; }

void DrawScreenQuad(uint32_t texture, float x0, float y0, float x1, float y1, float s0, float t0, float s1,
                    float t1) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (s_recorder) {
        ScreenQuad quad{texture, x0, y0, x1, y1, s0, t0, s1, t1, glIsEnabled(GL_BLEND) == GL_TRUE, 0, 0, {}};
        glGetIntegerv(GL_BLEND_SRC, &quad.blendSource);
        glGetIntegerv(GL_BLEND_DST, &quad.blendDestination);
        glGetFloatv(GL_CURRENT_COLOR, quad.color);
        s_recorder(quad);
    }
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex3f(x0, y0, 0);
    glTexCoord2f(s1, t0);
    glVertex3f(x1, y0, 0);
    glTexCoord2f(s1, t1);
    glVertex3f(x1, y1, 0);
    glTexCoord2f(s0, t1);
    glVertex3f(x0, y1, 0);
    glEnd();
}

void DrawScreenOverlay(uint32_t texture, float alpha, uint32_t source, uint32_t destination) {
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, alpha);
    glBlendFunc(GLenum(source), GLenum(destination));
    DrawScreenQuad(texture, 0, 0, 800, 600);
    glDisable(GL_BLEND);
}
