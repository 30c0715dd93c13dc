// The viewport and the 70-degree perspective of every window size the game makes, and of a window
// squeezed to no height.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "render/renderer.h"
#include "tests/support/gl_fixture.h"

TEST_F(GlTest, ResizeViewportFitsTheViewToTheWindow) {
    const struct {
        int width, height, viewportHeight;
        double aspect;
    } cases[] = {{640, 480, 480, 4.0 / 3}, {800, 600, 600, 4.0 / 3}, {1024, 768, 768, 4.0 / 3}, {800, 0, 1, 800}};
    const double focal = 1 / std::tan(35 * 3.14159265358979 / 180);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        glMatrixMode(GL_PROJECTION);
        glRotatef(30, 0, 0, 1);  // something to replace
        glMatrixMode(GL_TEXTURE);
        ResizeViewport(c.width, c.height);
        GLint viewport[4], mode = 0;
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], c.width);
        EXPECT_EQ(viewport[3], c.viewportHeight);
        GLfloat p[16], m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, p);
        EXPECT_NEAR(p[5], focal, 1e-5);
        EXPECT_NEAR(p[0], focal / c.aspect, 1e-6);
        EXPECT_NEAR(p[10], -(8000 + 0.1) / (8000 - 0.1), 1e-6);
        EXPECT_NEAR(p[14], -2 * 8000 * 0.1 / (8000 - 0.1), 1e-6);
        EXPECT_EQ(p[11], -1.0f);
        EXPECT_EQ(p[1] + p[4] + p[12] + p[13], 0.0f);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glViewport(0, 0, kWidth, kHeight);
}
