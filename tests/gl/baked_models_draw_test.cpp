// The baked object models drawn the way the game draws them, read back, and saved for a person to see.
#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "render/ms3d_model.h"
#include "tests/support/gl_fixture.h"

namespace {

class BakedModelDrawTest : public GlTest {
protected:
    struct Rect {
        int x0, y0, x1, y1;
    };

    // Draws the model turned a little towards the viewer under one white light, and returns the
    // window rectangle that its vertices project to.
    static Rect DrawTurned(MeshModel& model, float halfView) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-halfView, halfView, -halfView, halfView, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat direction[4] = {-0.3f, 0.5f, 1, 0}, white[4] = {0.9f, 0.9f, 0.9f, 1},
                      dim[4] = {0.3f, 0.3f, 0.3f, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_NORMALIZE);
        glRotatef(20, 1, 0, 0);
        glRotatef(-30, 0, 1, 0);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        model.DrawLit();

        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (int i = 0; i < model.vertexCount; ++i) {
            const float* p = model.vertices[i].position;
            for (int a = 0; a < 2; ++a) {
                float v = m[a] * p[0] + m[4 + a] * p[1] + m[8 + a] * p[2] + m[12 + a];
                float px = (v / halfView + 1) * 0.5f * (a == 0 ? kWidth : kHeight);
                lo[a] = std::min(lo[a], px);
                hi[a] = std::max(hi[a], px);
            }
        }
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        return {int(std::floor(lo[0])), int(std::floor(lo[1])), int(std::ceil(hi[0])), int(std::ceil(hi[1]))};
    }

    static bool Covered(int x, int y) {
        std::vector<uint8_t> p = ReadPixel(x, y);
        return p[0] + p[1] + p[2] > 0;
    }

    // Covers the middle of its rectangle and nothing outside it.
    static void ExpectStandsInside(const Rect& r) {
        int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2, w = r.x1 - r.x0;
        EXPECT_GT(w, 60);
        EXPECT_TRUE(Covered(cx, cy));
        EXPECT_TRUE(Covered(cx - w * 3 / 10, cy));
        EXPECT_TRUE(Covered(cx + w * 3 / 10, cy));
        std::vector<uint8_t> frame = ReadFrame();  // rows from the top
        int outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                int glY = kHeight - 1 - y;
                bool inRect = x >= r.x0 - 1 && x <= r.x1 + 1 && glY >= r.y0 - 1 && glY <= r.y1 + 1;
                const uint8_t* p = &frame[(size_t(y) * kWidth + x) * 4];
                if (!inRect && p[0] + p[1] + p[2] > 0) ++outside;
            }
        EXPECT_EQ(outside, 0);
    }
};

TEST_F(BakedModelDrawTest, HitboxStandsWhereItsVerticesProject) {
    EnterGameDir();
    std::unique_ptr<MeshModel> model(new Ms3dModel);
    ASSERT_TRUE(model->Load("base/monsters/hitboxes.ms3d"));
    Rect r = DrawTurned(*model, 3);
    ExpectStandsInside(r);
    EXPECT_GT(r.y1 - r.y0, r.x1 - r.x0);  // upright
    SaveFrame("ms3d_hitbox");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BakedModelDrawTest, PrizesStandWhereTheirVerticesProject) {
    EnterGameDir();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        std::string file = "base/objects/" + std::to_string(k) + ".ms3d";
        std::unique_ptr<MeshModel> model(new Ms3dModel);
        ASSERT_TRUE(model->Load(file.c_str()));
        model->LoadMaterialTextures();
        Rect r = DrawTurned(*model, 1.2f);
        ExpectStandsInside(r);
        SaveFrame("ms3d_prize_" + std::to_string(k));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Every drawn group of a prize has a material whose picture loads.
TEST_F(BakedModelDrawTest, PrizeMaterialsLoadTheirPictures) {
    EnterGameDir();
    for (const char* picture : {"base/textures/objects/health.bmp", "base/textures/objects/ammo.bmp"})
        ASSERT_EQ(access(picture, R_OK), 0) << picture << " is missing from the baked tree";
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        std::unique_ptr<MeshModel> model(new Ms3dModel);
        ASSERT_TRUE(model->Load(("base/objects/" + std::to_string(k) + ".ms3d").c_str()));
        model->LoadMaterialTextures();
        for (int g = 0; g < model->groupCount; ++g) {
            ASSERT_GE(model->groups[g].materialIndex, 0);
            EXPECT_NE(model->materials[model->groups[g].materialIndex].glTexture, 0u);
        }
    }
}

}  // namespace
