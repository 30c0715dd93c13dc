// The dynamic lights against the light program: which lights fill the four slots, what reaches the
// program and the fixed material (read back by the uniforms' names in the shaders), and the halo quads
// (read back with GL's feedback mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/win32.h"
#include "render/lights.h"
#include "render/ms3d_model.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "render/textures.h"
#include "state/camera_state.h"
#include "state/settings_state.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/ms3d_fixture.h"

namespace {
class LightsTest : public GlTest {
protected:
    static void SetUpTestSuite() {
        GlTest::SetUpTestSuite();
        EnterGameDir();
        g_screenWidth = 800;
        g_screenHeight = 600;
        ASSERT_EQ(InitRenderer(), 1);
    }
    void SetUp() override {
        GlTest::SetUp();
        while (glGetError() != GL_NO_ERROR) {
        }
        g_cameraPos = Vector3(0, 0, 0);
        g_cameraDir = Vector3(1, 0, 0);
        g_glUseProgramObjectARB(g_lightProgram);
    }
    void TearDown() override {
        g_glUseProgramObjectARB(0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    static void SetLights(const std::vector<std::array<float, 3>>& positions) {
        g_dynamicLightCount = int32_t(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            DynamicLight& l = g_dynamicLights[i];
            for (int c = 0; c < 3; ++c) {
                l.position[c] = positions[i][c];
                l.color[c] = 1;
                l.direction[c] = c == 1 ? -1 : 0;
            }
            l.focus = 5;
        }
    }
};

const float kParked = -10000;
}  // namespace

// The camera at the origin looks along +x; each light's height is its name in the expected slots.
TEST_F(LightsTest, TheNearestLightsInFrontOrCloseByFillTheFourSlots) {
    const float c17 = float(std::cos(1.7)), s17 = float(std::sin(1.7));
    const struct {
        const char* what;
        std::vector<std::array<float, 3>> lights;
        std::array<float, 4> slotHeights;
    } cases[] = {
        {"no lights", {}, {kParked, kParked, kParked, kParked}},
        {"behind: near at 1600 is used, beyond it is not", {{-40.01f, 12, 0}, {-40, 11, 0}},
         {11, kParked, kParked, kParked}},
        {"an angle of 1.7 is in front, more is behind",
         {{100 * c17, 13, -100 * s17}, {100 * float(std::cos(1.75)), 14, -100 * float(std::sin(1.75))}},
         {13, kParked, kParked, kParked}},
        {"four nearest of many; skipped lights take no slot",
         {{60, 6, 0}, {-50, 99, 1}, {10, 1, 0}, {50, 5, 0}, {-45, 98, 0}, {20, 2, 0}, {40, 4, 0}, {30, 3, 0}},
         {1, 2, 3, 4}},
        {"equal distances are never exchanged", {{0, 21, -20}, {0, 22, 20}, {10, 23, 0}}, {23, 22, 21, kParked}},
        {"heights do not count", {{6, 31, 0}, {5, 500, 0}}, {500, 31, kParked, kParked}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& color : g_lightSlotColors) color[0] = color[1] = color[2] = 0.5f;  // left from earlier
        SetLights(c.lights);
        SelectNearestLights();
        for (int k = 0; k < kSpotSlotCount; ++k) {
            EXPECT_EQ(g_lightSlotPositions[k][1], c.slotHeights[k]) << "slot " << k;
            if (c.slotHeights[k] == kParked) {
                EXPECT_EQ(g_lightSlotPositions[k][0], 0.0f);
                EXPECT_EQ(g_lightSlotPositions[k][2], 0.0f);
                EXPECT_EQ(g_lightSlotColors[k][0], 0.5f) << "a parked slot keeps its colour";
            }
        }
        EXPECT_EQ(g_lightSlotPositions[4][0], 600.0f);
        EXPECT_EQ(g_lightSlotPositions[4][1], 600.0f);
        EXPECT_EQ(g_lightSlotPositions[4][2], 0.0f);
    }
    // The boundary case really met the boundary.
    SetLights({{100 * c17, 13, -100 * s17}});
    SelectNearestLights();
    EXPECT_EQ(g_dynamicLights[0].headingDelta, 1.7f);
}

// Each slot reaches the program under its own names, moved into the space of an object that stands 100
// along x: positions with w = 1, directions turned only (here not at all), the eye too; colours with
// alpha 1 and the focus as they are.
TEST_F(LightsTest, TheSelectionAndTheMoveReachTheProgram) {
    // Nearest first from the camera at (1, 2, 3); the last is behind the view but near enough.
    SetLights({{10, 15, 0}, {20, 16, 5}, {30, 17, -5}, {-35, 18, 0}});
    const float directions[4][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0.6f, -0.8f}};
    const float colors[4][3] = {{1, 1, 1}, {1, 0.5f, 1}, {0.25f, 1, 1}, {1, 1, 0.75f}};
    const int focus[4] = {5, 9, 3, 7};
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 3; ++c) {
            g_dynamicLights[i].direction[c] = directions[i][c];
            g_dynamicLights[i].color[c] = colors[i][c];
        }
        g_dynamicLights[i].focus = focus[i];
    }
    g_cameraPos = Vector3(1, 2, 3);
    SelectNearestLights();
    for (float& v : g_inverseModelview) v = 0;
    for (int i = 0; i < 16; i += 5) g_inverseModelview[i] = 1;
    g_inverseModelview[12] = 100;
    TransformLightsToObjectSpace();
    UploadLightUniforms();

    const struct {
        const char *pos, *ori, *color, *focus;
        std::vector<float> position, direction, colour;
        int focusValue;
    } slots[] = {
        {"lightPos", "lightOri", "lightColor", "lightFocus", {-90, 15, 0, 1}, {0, -1, 0}, {1, 1, 1, 1}, 5},
        {"light2Pos", "light2Ori", "light2Color", "light2Focus", {-80, 16, 5, 1}, {1, 0, 0}, {1, 0.5f, 1, 1}, 9},
        {"light3Pos", "light3Ori", "light3Color", "light3Focus", {-70, 17, -5, 1}, {0, 0, 1}, {0.25f, 1, 1, 1}, 3},
        {"light4Pos", "light4Ori", "light4Color", "light4Focus", {-135, 18, 0, 1}, {0, 0.6f, -0.8f}, {1, 1, 0.75f, 1}, 7},
    };
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.pos);
        EXPECT_EQ(LightUniform(slot.pos, 4), slot.position);
        EXPECT_EQ(LightUniform(slot.ori, 3), slot.direction);
        EXPECT_EQ(LightUniform(slot.color, 4), slot.colour);
        EXPECT_EQ(LightUniformInt(slot.focus), slot.focusValue);
    }
    EXPECT_EQ(LightUniform("light5Pos", 4), (std::vector<float>{500, 600, 0, 1}));
    EXPECT_EQ(LightUniform("light5Color", 4), (std::vector<float>{0.35f, 0.35f, 0.4f, 1}));
    EXPECT_EQ(LightUniform("cameraOri", 3), (std::vector<float>{-99, 2, 3}));
    EXPECT_EQ(LightUniformInt("decal"), 0);
}

TEST_F(LightsTest, TheFixedMaterialIsSetOnlyWhileTheLightProgramIsInUse) {
    Ms3dFixture f;
    f.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    f.triangles = {{0, 1, 2}};
    f.groups = {{{0}, 0}};
    f.textures = {""};
    const std::vector<uint8_t> bytes = f.Bytes();
    Ms3dModel model;
    ASSERT_TRUE(model.Parse(bytes.data(), bytes.size()));

    const char* const material[] = {"matAmbient", "matDiffuse", "matSpecular", "emissive"};
    auto Location = [](const char* name) { return g_glGetUniformLocationARB(g_lightProgram, name); };
    for (const char* name : material) g_glUniform4fARB(Location(name), 9, 9, 9, 9);
    g_glUniform1fARB(Location("shininess"), 9);
    g_glUseProgramObjectARB(0);
    model.DrawLit();  // as the prizes are drawn
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    g_glUseProgramObjectARB(g_blurProgram);
    model.DrawLit();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(LightUniform("matAmbient", 4), (std::vector<float>{9, 9, 9, 9}));

    g_glUseProgramObjectARB(g_lightProgram);
    model.DrawLit();
    EXPECT_EQ(LightUniform("matAmbient", 4), (std::vector<float>{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(LightUniform("matDiffuse", 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(LightUniform("matSpecular", 4), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(LightUniform("emissive", 4), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(LightUniform("shininess", 1), (std::vector<float>{0}));
}

namespace {
// The corners GL's feedback mode reports for what `draw` draws, each once, in the order they first come
// (GL may split a quad into triangles): world units, since the projection maps +-1000 onto the window
// and the depth range, with the texture coordinates and the alpha.
struct Corner {
    float x, y, z, s, t, alpha;
    bool operator==(const Corner& o) const {
        return x == o.x && y == o.y && z == o.z && s == o.s && t == o.t && alpha == o.alpha;
    }
};
template <typename Draw>
std::vector<Corner> Feedback(Draw draw) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1000, 1000, -1000, 1000, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float half = viewport[2] / 2.0f;
    std::vector<Corner> corners;
    for (GLint i = 0; i < used;) {
        EXPECT_EQ(buffer[i], GLfloat(GL_POLYGON_TOKEN));
        const int n = int(buffer[i + 1]);
        i += 2;
        for (int k = 0; k < n; ++k, i += 11) {
            const GLfloat* v = &buffer[i];
            const Corner c{(v[0] / half - 1) * 1000, (v[1] / half - 1) * 1000, -(2 * v[2] - 1) * 1000,
                           v[7], v[8], v[6]};
            if (std::find(corners.begin(), corners.end(), c) == corners.end()) corners.push_back(c);
        }
    }
    return corners;
}
}  // namespace

TEST_F(LightsTest, AHaloFacesTheViewerAndNeedsOneToFace) {
    g_glUseProgramObjectARB(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    const struct {
        const char* what;
        std::array<float, 3> viewer, centre;
        float size;
        std::vector<std::array<float, 3>> corners;  // at the texture corners (0,0) (1,0) (1,1) (0,1)
    } cases[] = {
        {"seen along +x", {100, 0, 0}, {0, 0, 0}, 5, {{0, -25, 0}, {0, 0, 25}, {0, 25, 0}, {0, 0, -25}}},
        {"seen from above, smallest size", {10, 120, 30}, {10, 20, 30}, 0.1f,
         {{11, 20, 30}, {10, 20, 31}, {9, 20, 30}, {10, 20, 29}}},
        {"seen at a slant", {30, 40, 0}, {0, 0, 0}, 2, {{8, -6, 0}, {0, 0, 10}, {-8, 6, 0}, {0, 0, -10}}},
        {"seen along z it collapses", {5, 6, 400}, {5, 6, 7}, 5, {{5, 6, 7}, {5, 6, 7}, {5, 6, 7}, {5, 6, 7}}},
        {"seen from its centre it is not drawn", {5, 6, 7}, {5, 6, 7}, 5, {}},
    };
    const float st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Corner> corners = Feedback([&] {
            DrawHaloBillboard(c.viewer[0], c.viewer[1], c.viewer[2], c.centre[0], c.centre[1], c.centre[2], c.size);
        });
        ASSERT_EQ(corners.size(), c.corners.size());
        for (size_t k = 0; k < c.corners.size(); ++k) {
            auto at = std::find_if(corners.begin(), corners.end(),
                                   [&](const Corner& v) { return v.s == st[k][0] && v.t == st[k][1]; });
            ASSERT_NE(at, corners.end()) << "corner " << k;
            EXPECT_NEAR(at->x, c.corners[k][0], 0.05f) << "corner " << k;
            EXPECT_NEAR(at->y, c.corners[k][1], 0.05f) << "corner " << k;
            EXPECT_NEAR(at->z, c.corners[k][2], 0.05f) << "corner " << k;
        }
    }
}

TEST_F(LightsTest, HalosAtTheFirstThirtyLightsOfTheListThenTheStateIsBack) {
    g_glUseProgramObjectARB(0);
    glDisable(GL_LIGHTING);
    std::vector<std::array<float, 3>> lights;
    for (int i = 0; i < 35; ++i) lights.push_back({float(10 * i), 15, -50});
    SetLights(lights);
    g_cameraPos = Vector3(0, 2, 300);
    Ms3dModel lightModel;
    const std::vector<Corner> corners = Feedback([&] { lightModel.DrawLightHalos(); });
    ASSERT_EQ(corners.size(), 4u * 30);
    for (size_t i = 0; i < 30; ++i) {
        float x = 0;
        for (size_t k = 4 * i; k < 4 * i + 4; ++k) {
            x += corners[k].x / 4;
            EXPECT_NEAR(corners[k].alpha, 0.6f, 0.01f);
        }
        EXPECT_NEAR(x, 10.0f * i, 0.1f) << "halo " << i;
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_EQ(color[3], 1.0f);
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
}
