// Baked monsters and weapons drawn the way the game places them, read back and saved as pictures.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <string>

#include "render/mdl_format.h"
#include "render/mdl_model.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/mdl_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

MdlModel g_models[12];

// The pixel offset of the first texture record, as the file holds it.
int MdlI32Field(const uint8_t* file) {
    const uint8_t* record = file + MdlI32(file + kMdlTextureOffset);
    return MdlI32(record + kMdlTexturePixels);
}

class MdlDrawTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        glClearColor(0, 0, 1, 0);  // pure blue: no skin is drawn in it
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const float light[4] = {0.4f, 0.8f, 1.0f, 0};
        const float white[4] = {1, 1, 1, 1}, ambient[4] = {0.35f, 0.35f, 0.35f, 1};
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glFrontFace(GL_CCW);
        glEnable(GL_CULL_FACE);
        glEnable(GL_NORMALIZE);
    }
    void TearDown() override {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }

    static bool Covered(int x, int y) {
        std::vector<uint8_t> p = ReadPixel(x, y);
        return !(p[0] == 0 && p[1] == 0 && p[2] == 255);
    }
    static int CoveredIn(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Covered(x, y);
        return n;
    }

    // The monster placed as the game places it: body centre at (0, 1.25, 0), feet on y = 0.
    static void DrawMonster(MdlModel& m, float yaw, float cameraDistance) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(35, 1, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 1.9, cameraDistance, 0, 1.9, 0, 0, 1, 0);
        glTranslatef(0, 1.25f + 0.9f, 0);
        glTranslatef(0, -2.26f, 0);
        glRotatef(-yaw - 90, 0, 1, 0);
        glRotatef(-89, 1, 0, 0);
        glTranslatef(-1, 0, 0);
        m.Draw();
    }

    // The view model in eye space as the game draws it, at rest.
    static void DrawWeapon(MdlModel& m, int weapon) {
        glViewport(0, 32, 256, 192);  // the game's 4:3 screen
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(70, 4.0 / 3.0, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.05f - 0.1f, 0, 0);
        if (weapon == 0) glTranslatef(0, 0, -0.3f);
        glRotatef(-89, 1, 0, 0);
        glRotatef(89, 0, 0, 1);
        m.Draw();
        glViewport(0, 0, kWidth, kHeight);
    }
};

TEST_F(MdlDrawTest, EachMonsterWalksCoveringWhereItStands) {
    for (int i = 0; i < 8; ++i) {
        MdlModel& m = g_models[i];
        m.Load(("base/monsters/monster" + std::to_string(i) + ".mdl").c_str());
        m.SelectSequence(3);
        m.SelectSkinFamily(i < 3 ? 0 : i - 2);
        for (int k = 0; k < 3 + i; ++k) m.StepAnimation(0.1f, true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawMonster(m, 25.0f * i - 60, 9);
        SaveFrame("monster" + std::to_string(i) + "_walk");
        SCOPED_TRACE(i);
        EXPECT_GT(CoveredIn(120, 150, 136, 166), 200) << "torso";
        EXPECT_GT(CoveredIn(108, 195, 148, 228), 150) << "head";
        EXPECT_GT(CoveredIn(100, 40, 156, 60), 100) << "legs";
        EXPECT_EQ(CoveredIn(0, 0, 40, 256), 0) << "left of the figure";
        EXPECT_EQ(CoveredIn(216, 0, 256, 256), 0) << "right of the figure";
        EXPECT_EQ(CoveredIn(0, 240, 256, 256), 0) << "above the head";
        EXPECT_EQ(CoveredIn(0, 0, 256, 25), 0) << "below the floor";
    }
}

TEST_F(MdlDrawTest, DeathsEndLyingOnTheFloor) {
    for (int seq : {19, 21}) {
        MdlModel& m = g_models[seq == 19 ? 8 : 9];
        m.Load("base/monsters/monster2.mdl");
        m.SelectSequence(seq);
        for (int k = 0; k < 40; ++k) m.StepAnimation(0.1f, false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawMonster(m, 90, 11);  // seen from its side
        SaveFrame("monster2_death" + std::to_string(seq));
        SCOPED_TRACE(seq);
        EXPECT_GT(CoveredIn(30, 55, 226, 80), 800) << "body on the floor";
        EXPECT_EQ(CoveredIn(0, 110, 256, 256), 0) << "nothing standing";
    }
}

TEST_F(MdlDrawTest, EachWeaponShowsItsGunAndHands) {
    for (int w = 0; w < 4; ++w) {
        MdlModel& m = g_models[10];
        m.Load(("base/weapon/" + std::to_string(w + 1) + ".mdl").c_str());
        m.SelectSequence(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawWeapon(m, w);
        SaveFrame("weapon" + std::to_string(w));
        SCOPED_TRACE(w);
        EXPECT_GT(CoveredIn(150, 32, 256, 110), 1500) << "lower right";
        EXPECT_EQ(CoveredIn(0, 150, 120, 224), 0) << "upper left";
    }
}

TEST_F(MdlDrawTest, SkinsUploadAtPowerOfTwoSidesUnderTheirOwnNames) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.ownSkins = false;
    recipe.skins.resize(2);
    recipe.skins[0].width = 320;
    recipe.skins[0].height = 200;
    recipe.skins[1].width = 64;
    recipe.skins[1].height = 64;
    recipe.families = {{0}, {1}};
    std::string path = BuildMdlFixture(recipe).WriteTo(dir, "skins");
    MdlModel& m = g_models[11];
    m.Load(path.c_str());
    ASSERT_NE(m.skinTextures, nullptr);
    const int sides[2][2] = {{256, 256}, {64, 64}};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(glIsTexture(m.skinTextures[i]));
        glBindTexture(GL_TEXTURE_2D, m.skinTextures[i]);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, sides[i][0]);
        EXPECT_EQ(h, sides[i][1]);
    }
    EXPECT_NE(m.skinTextures[0], m.skinTextures[1]);
    // Loading again makes new names; the file image keeps its pixel offsets.
    uint32_t first = m.skinTextures[0];
    m.Load(path.c_str());
    EXPECT_NE(m.skinTextures[0], first);
    EXPECT_GT(MdlI32Field(m.textureImage), 244);  // past the header, not a GL name
}

// A hand-made model: a strip on the left and a fan on the right, both wound clockwise on screen,
// then a counter-clockwise triangle over the strip. Texels 0-1 of the 4x1 skin are red and 2-3
// green, so s = 1 and s = 3 (in texels) land between two texels of one colour. Draw culls front
// faces (the counter-clockwise triangle goes) and leaves that cull mode behind.
TEST_F(MdlDrawTest, StripsAndFansTakeTheirTexelsAndCullFrontFaces) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.vertices = {{-0.9f, -0.9f, 0, 0}, {-0.9f, 0.9f, 0, 0}, {-0.1f, -0.9f, 0, 0}, {-0.1f, 0.9f, 0, 0},
                       {0.1f, -0.9f, 0, 0},  {0.1f, 0.9f, 0, 0},  {0.9f, 0.9f, 0, 0},   {0.9f, -0.9f, 0, 0}};
    recipe.commands = {4,  0, 0, 1, 0, 1, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0,   // strip, red
                       -4, 4, 0, 3, 0, 5, 0, 3, 0, 6, 0, 3, 0, 7, 0, 3, 0,   // fan, green
                       3,  0, 0, 3, 0, 2, 0, 3, 0, 1, 0, 3, 0,               // front face, green
                       0};
    recipe.skins[0].width = 4;
    recipe.skins[0].height = 1;
    recipe.skins[0].pixels = {0, 0, 1, 1};
    recipe.skins[0].palette.assign(768, 0);
    recipe.skins[0].palette[0] = 255;  // entry 0 red
    recipe.skins[0].palette[4] = 255;  // entry 1 green
    MdlModel& m = g_models[10];
    m.Load(BuildMdlFixture(recipe).WriteTo(dir, "quads").c_str());

    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor3f(1, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCullFace(GL_BACK);
    m.Draw();
    SaveFrame("mdl_strip_fan");

    GLint mode = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    EXPECT_EQ(mode, GL_FRONT);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    for (int x : {40, 100}) {  // the strip, under the culled triangle too
        std::vector<uint8_t> p = ReadPixel(x, 128);
        EXPECT_EQ(p[0], 255) << x;
        EXPECT_EQ(p[1], 0) << x;
    }
    std::vector<uint8_t> fan = ReadPixel(200, 128);
    EXPECT_EQ(fan[0], 0);
    EXPECT_EQ(fan[1], 255);
    EXPECT_FALSE(Covered(128, 128));  // the gap between them
    m.Release();
}

}  // namespace
