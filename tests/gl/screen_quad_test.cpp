// Flat-screen quads: where they land, which part of the texture they show, and what the recorder sees.
#include <GL/gl.h>

#include <vector>

#include "render/screen_quad.h"
#include "tests/support/gl_fixture.h"

namespace {
std::vector<ScreenQuad> s_quads;
void Record(const ScreenQuad& quad) { s_quads.push_back(quad); }

class ScreenQuadTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        s_quads.clear();
    }
    void TearDown() override { SetScreenQuadRecorder(nullptr); }

    // Two texels side by side: red on the left, green on the right.
    static GLuint RedGreen() {
        const uint8_t pixels[] = {255, 0, 0, 0, 255, 0};
        return NearestRgbTexture(2, 1, pixels);
    }
};
}  // namespace

TEST_F(ScreenQuadTest, CoversItsRectangleWithTheGivenPartOfTheTexture) {
    const GLuint texture = RedGreen();
    glColor4f(1, 1, 1, 1);
    DrawScreenQuad(texture, 10, 20, 110, 60);            // the whole texture: red left, green right
    DrawScreenQuad(texture, 10, 100, 110, 140, 0.5f, 0, 1, 1);  // only its right half: all green
    auto at = [](int x, int y) { return ReadPixel(x, y); };
    EXPECT_EQ(at(30, 40)[0], 255);
    EXPECT_EQ(at(90, 40)[1], 255);
    EXPECT_EQ(at(30, 120)[1], 255);
    EXPECT_EQ(at(30, 120)[0], 0);
    EXPECT_EQ(at(5, 40)[0], 0) << "nothing left of the rectangle";
    EXPECT_EQ(at(30, 65)[0], 0) << "nothing above it";
    glDeleteTextures(1, &texture);
}

TEST_F(ScreenQuadTest, RecorderSeesTheRectangleTextureAndState) {
    SetScreenQuadRecorder(Record);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 0.5f, 0.25f, 0.75f);
    DrawScreenQuad(7, 1, 2, 3, 4, 0, 0.75f, 1, 1);
    glDisable(GL_BLEND);
    DrawScreenQuad(8, 0, 0, 800, 600);
    ASSERT_EQ(s_quads.size(), 2u);
    const ScreenQuad& q = s_quads[0];
    EXPECT_EQ(q.texture, 7u);
    EXPECT_EQ(q.x0, 1);
    EXPECT_EQ(q.y1, 4);
    EXPECT_EQ(q.t0, 0.75f);
    EXPECT_TRUE(q.blend);
    EXPECT_EQ(q.blendSource, GL_SRC_ALPHA);
    EXPECT_EQ(q.blendDestination, GL_ONE);
    EXPECT_FLOAT_EQ(q.color[3], 0.75f);
    EXPECT_FALSE(s_quads[1].blend);
    SetScreenQuadRecorder(nullptr);
    DrawScreenQuad(8, 0, 0, 1, 1);
    EXPECT_EQ(s_quads.size(), 2u);
}
