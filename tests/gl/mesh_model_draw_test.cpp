#include <GL/gl.h>

#include <memory>

#include "render/ms3d_model.h"
#include "render/textures.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/ms3d_fixture.h"
#include "tests/support/texture_test_files.h"

namespace {

class MeshDrawTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
    }

    // Two quads in clip space: left x -0.9..-0.1 (group 0), right x 0.1..0.9 (group 1); every corner
    // stored with t 0.25 from the top.
    static std::unique_ptr<Ms3dModel> TwoQuads(uint8_t leftMaterial, uint8_t rightMaterial) {
        Ms3dFixture f;
        f.vertices = {{-0.9f, -0.5f, 0}, {-0.1f, -0.5f, 0}, {-0.1f, 0.5f, 0}, {-0.9f, 0.5f, 0},
                      {0.1f, -0.5f, 0},  {0.9f, -0.5f, 0},  {0.9f, 0.5f, 0},  {0.1f, 0.5f, 0}};
        f.triangles = {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}, {4, 7, 6}};  // the right quad wound clockwise
        f.fileT = {0.25f, 0.25f, 0.25f};
        f.groups = {{{0, 1}, leftMaterial}, {{2, 3}, rightMaterial}};
        f.textures = {"first.bmp", "second.bmp"};
        std::vector<uint8_t> bytes = f.Bytes();
        std::unique_ptr<Ms3dModel> model(new Ms3dModel);
        EXPECT_TRUE(model->Parse(bytes.data(), bytes.size()));
        return model;
    }

    // One column: the bottom row green, the top row blue.
    static GLuint TwoRowTexture() {
        const uint8_t pixels[] = {0, 255, 0, 0, 0, 255};
        GLuint name = NearestRgbTexture(1, 2, pixels);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, 0);
        return name;
    }

    static void ExpectRgb(int x, int y, int r, int g, int b) {
        std::vector<uint8_t> p = ReadPixel(x, y);
        EXPECT_NEAR(p[0], r, 2) << x << "," << y;
        EXPECT_NEAR(p[1], g, 2) << x << "," << y;
        EXPECT_NEAR(p[2], b, 2) << x << "," << y;
    }

    static const int kLeft = 64, kRight = 192, kMiddle = 128;
};

// The group with a textured material samples the top row (t 0.25 from the top); the group without a
// material draws plain, whichever way it is wound; texturing ends as it was, culling off.
TEST_F(MeshDrawTest, TexturesOnlyGroupsWithATexturedMaterial) {
    for (bool texturedBefore : {true, false}) {
        SCOPED_TRACE(texturedBefore);
        glClear(GL_COLOR_BUFFER_BIT);
        auto model = TwoQuads(0, 0xFF);
        model->materials[0].glTexture = TwoRowTexture();
        if (texturedBefore)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        glEnable(GL_CULL_FACE);
        model->DrawLit();
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), texturedBefore ? GL_TRUE : GL_FALSE);
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
        ExpectRgb(kLeft, kMiddle, 0, 0, 255);
        ExpectRgb(kRight, kMiddle, 255, 255, 255);
        ExpectRgb(kMiddle, kMiddle, 0, 0, 0);
        ExpectRgb(kLeft, 20, 0, 0, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(MeshDrawTest, MaterialWithoutTextureDrawsPlain) {
    auto model = TwoQuads(1, 0);
    model->materials[0].glTexture = TwoRowTexture();
    glEnable(GL_TEXTURE_2D);
    model->DrawLit();
    ExpectRgb(kLeft, kMiddle, 255, 255, 255);
    ExpectRgb(kRight, kMiddle, 0, 0, 255);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
}

// Lit by ambient light only: a group with a material shows the fixed ambient 0.25; a group without one
// keeps the material in force when its turn comes.
TEST_F(MeshDrawTest, GroupsWithAMaterialUseTheFixedValues) {
    const GLfloat red[4] = {1, 0, 0, 1}, white[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, white);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, red);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glDisable(GL_TEXTURE_2D);

    auto model = TwoQuads(0xFF, 0);
    model->DrawLit();
    ExpectRgb(kLeft, kMiddle, 255, 0, 0);
    ExpectRgb(kRight, kMiddle, 64, 64, 64);

    // The fixed material stays in force for a later group without one.
    glClear(GL_COLOR_BUFFER_BIT);
    auto second = TwoQuads(0, 0xFF);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, red);
    second->DrawLit();
    ExpectRgb(kLeft, kMiddle, 64, 64, 64);
    ExpectRgb(kRight, kMiddle, 64, 64, 64);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
}

std::vector<uint8_t> FirstTexel(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> rgba(size_t(w) * h * 4 + 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return {rgba[0], rgba[1], rgba[2]};
}

// ".tga" anywhere in the path, in lower case only, picks the TGA reader; everything else non-empty
// goes to the BMP reader. The material keeps the GL texture until the model is deleted.
TEST_F(MeshDrawTest, MaterialTexturesPickTheirReaderByThePath) {
    using namespace texture_test;
    TempDir dir;
    std::vector<uint8_t> redBmp = BmpFile(4, 4, SolidRgb(4, 4, 255, 0, 0));
    std::vector<uint8_t> greenTga = TgaFile(4, 4, 24, SolidRgb(4, 4, 0, 255, 0));
    Ms3dFixture f = Ms3dFixture::Standard();
    f.textures = {dir.Write("red.TGA", redBmp), dir.Write("green.tga.bmp", greenTga), dir.Write("bmp.tga", redBmp),
                  "", dir.Root() + "/missing.bmp"};
    std::vector<uint8_t> bytes = f.Bytes();
    std::unique_ptr<MeshModel> model(new Ms3dModel);
    ASSERT_TRUE(static_cast<Ms3dModel&>(*model).Parse(bytes.data(), bytes.size()));
    model->LoadMaterialTextures();

    const MeshMaterial* m = model->materials;
    ASSERT_NE(m[0].glTexture, 0u);
    ASSERT_NE(m[1].glTexture, 0u);
    EXPECT_EQ(FirstTexel(m[0].glTexture), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(FirstTexel(m[1].glTexture), (std::vector<uint8_t>{0, 255, 0}));
    EXPECT_EQ(m[1].glTexture, g_materialTexture.glName);
    EXPECT_EQ(g_materialTexture.pixels, nullptr);
    EXPECT_EQ(m[2].glTexture, 0u);  // a BMP under a .tga name is not retried as BMP
    EXPECT_EQ(m[3].glTexture, 0u);
    EXPECT_EQ(m[4].glTexture, 0u);

    GLuint names[2] = {m[0].glTexture, m[1].glTexture};
    model.reset();
    EXPECT_EQ(glIsTexture(names[0]), GL_FALSE);
    EXPECT_EQ(glIsTexture(names[1]), GL_FALSE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
