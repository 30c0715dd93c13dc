// The sky box seen from inside: each face where it belongs, its picture the right way round.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <vector>

#include "render/sky_box.h"
#include "render/textures.h"
#include "tests/support/gl_fixture.h"

namespace {
// Red names the face, green the quarter of its picture: 0 lower left, 1 lower right, 2 upper left,
// 3 upper right.
int FaceRed(int face) { return 25 + 50 * face; }
int QuarterGreen(int quarter) { return 30 + 60 * quarter; }

class SkyBoxTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        for (int face = 0; face < 5; ++face) {
            const uint8_t r = uint8_t(FaceRed(face));
            // Rows from the bottom of the picture, as the BMP table uploads them.
            const uint8_t pixels[12] = {r, uint8_t(QuarterGreen(0)), 100, r, uint8_t(QuarterGreen(1)), 100,
                                        r, uint8_t(QuarterGreen(2)), 100, r, uint8_t(QuarterGreen(3)), 100};
            saved_[face] = g_bmpTextures[BmpSlot::SkyBack + face];
            g_bmpTextures[BmpSlot::SkyBack + face] = NearestRgbTexture(2, 2, pixels);
        }
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        glDisable(GL_CULL_FACE);
        glColor4f(1, 1, 1, 1);
    }
    void TearDown() override {
        for (int face = 0; face < 5; ++face) {
            glDeleteTextures(1, &g_bmpTextures[BmpSlot::SkyBack + face]);
            g_bmpTextures[BmpSlot::SkyBack + face] = saved_[face];
        }
    }
    GLuint saved_[5];
};
}  // namespace

TEST_F(SkyBoxTest, EachFaceLiesInItsDirectionAndReadsTheRightWayRound) {
    const struct {
        const char* name;
        int face;  // SkyBack .. SkyRight
        double look[3], up[3];
    } views[] = {
        {"back, towards -z", 0, {0, 0, -1}, {0, 1, 0}}, {"front, towards +z", 1, {0, 0, 1}, {0, 1, 0}},
        {"top, looking up from facing +z", 2, {0, 1, 0}, {0, 0, -1}},
        {"left, towards -x", 3, {-1, 0, 0}, {0, 1, 0}}, {"right, towards +x", 4, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(90, 1, 1, 10000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Halfway up the box, so that a side face fills the middle of the view.
        gluLookAt(0, 500, 0, v.look[0], 500 + v.look[1], v.look[2], v.up[0], v.up[1], v.up[2]);
        DrawSkyBox(0, -1000, 0, 8000, 3000, 8000);
        const struct {
            int x, y, quarter;
        } samples[] = {{88, 108, 0}, {168, 108, 1}, {88, 148, 2}, {168, 148, 3}};
        for (const auto& s : samples) {
            const std::vector<uint8_t> p = ReadPixel(s.x, s.y);
            EXPECT_EQ(p[0], FaceRed(v.face)) << "at " << s.x << "," << s.y;
            EXPECT_EQ(p[1], QuarterGreen(s.quarter)) << "at " << s.x << "," << s.y;
        }
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

TEST_F(SkyBoxTest, TheBoxHasNoFloor) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, 1, 1, 10000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 500, 0, 0, -500, 0, 0, 0, -1);
    DrawSkyBox(0, -1000, 0, 8000, 3000, 8000);
    const std::vector<uint8_t> p = ReadPixel(128, 128);
    EXPECT_EQ(p[0] + p[1] + p[2], 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
