// The monsters as the game frame draws them: placed, sunk and turned by their transform, turning toward
// where they walk with the lights following them into model space, aging and holding their deaths, and
// slots without a body left alone.
#include <GL/gl.h>

#include <cmath>
#include <string>

#include "render/lights.h"
#include "render/mdl_model.h"
#include "render/monster_drawing.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "state/camera_state.h"
#include "state/frame_state.h"
#include "tests/support/feedback_polygons.h"
#include "tests/support/gl_fixture.h"
#include "world/monster.h"

namespace {
MdlModel g_models[kMonsterFigureCount];

class MonsterDrawingTest : public GlTest {
protected:
    static void SetUpTestSuite() {
        GlTest::SetUpTestSuite();
        EnterGameDir();
        ASSERT_EQ(InitRenderer(), 1);
        for (int i = 0; i < kMonsterFigureCount; ++i) {
            g_models[i].Load(("base/monsters/monster" + std::to_string(i) + ".mdl").c_str());
            g_models[i].SelectSequence(MonsterSequence::Alive);
        }
    }
    void SetUp() override {
        GlTest::SetUp();
        while (glGetError() != GL_NO_ERROR) {
        }
        g_glUseProgramObjectARB(g_lightProgram);
        g_cameraPos = Vector3(5, 1.25f, -30);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        for (MonsterFigure& f : figures_) f = MonsterFigure{0, Vector3(), Vector3(), 100, nullptr};
        for (int i = 0; i < kMonsterFigureCount; ++i) {
            timers_[i] = 0;
            figures_[i].deathTimer = &timers_[i];
            g_monsterDisplayYaw[i] = 0;
        }
    }
    void TearDown() override {
        g_glUseProgramObjectARB(0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // The model matrix of the last monster drawn: DrawMonsters leaves its inverse for the lights.
    static void LastModelMatrix(float m[16]) {
        float inverse[16];
        for (int i = 0; i < 16; ++i) inverse[i] = g_inverseModelview[i];
        InvertMatrixToGlobal(inverse);
        for (int i = 0; i < 16; ++i) m[i] = g_inverseModelview[i];
    }

    MonsterFigure figures_[kMonsterFigureCount];
    float timers_[kMonsterFigureCount];
};
}  // namespace

// The model stands at its body with its vertical axis (model x = 1) at the body's centre line, 1.36 below
// the centre, faces along the heading's direction, and a corpse sinks 2 units per unit of death timer
// past 3.5. A live monster is never lowered.
TEST_F(MonsterDrawingTest, TheTransformPlacesTurnsAndSinksTheModel) {
    struct Case {
        float health, deathTimer, heading;
        float drop;
        float faceX, faceZ;
    } cases[] = {
        {100, 0, 0, 0, 0, 1},       {100, 4.5f, -90, 0, 1, 0},  {-10, 3.5f, 90, 0, -1, 0},
        {0, 4.5f, 180, 2, 0, -1},   {-10, 3.0f, 45, 0, -0.7071f, 0.7071f}, {-10, 5.25f, 0, 3.5f, 0, 1},
    };
    const Vector3 at(7, 3, -2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health << " timer " << c.deathTimer << " heading " << c.heading);
        glLoadIdentity();
        ApplyMonsterTransform(at, c.heading, c.health, c.deathTimer);
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // Model point (1, 0, 0) is the translation after the turns.
        const float x = m[0] + m[12], y = m[1] + m[13], z = m[2] + m[14];
        EXPECT_NEAR(x, 7, 1e-4f);
        EXPECT_NEAR(y, 3 + 0.9f - 2.26f - c.drop, 1e-4f);
        EXPECT_NEAR(z, -2, 1e-4f);
        EXPECT_NEAR(m[0], c.faceX, 1e-4f);
        EXPECT_NEAR(m[2], c.faceZ, 1e-4f);
        EXPECT_NEAR(m[9], 0.99985f, 1e-4f);  // model z stands up (89 degrees)
    }
    glLoadIdentity();
}

// Drawn frame after frame, a monster turns to face where its body moves (at rest: toward +z), and the
// lights and the eye reach the program in the monster's own space, moved by its model matrix alone.
TEST_F(MonsterDrawingTest, EachMonsterTurnsTowardWhereItWalksAndTheLightsFollowIt) {
    struct Case {
        Vector3 velocity;
        float startHeading;
    } cases[] = {{Vector3(0, 0, 3), 120}, {Vector3(2, 0, 0), 0}, {Vector3(-1, 0, -1), 170},
                 {Vector3(0.5f, 0, -2), -150}, {Vector3(0, 0, 0), 60}};
    g_frameTime = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z);
        figures_[3] = MonsterFigure{1, Vector3(4, 1.25f, 9), c.velocity, 100, &timers_[3]};
        g_monsterDisplayYaw[3] = c.startHeading;
        for (int frame = 0; frame < 400; ++frame) DrawMonsters(figures_, g_models);
        float m[16];
        LastModelMatrix(m);
        Vector3 facing(c.velocity.x, 0, c.velocity.z);
        if (facing.Length() == 0) facing = Vector3(0, 0, 1);
        facing.Normalize();
        EXPECT_NEAR(m[0], facing.x, 0.02f);
        EXPECT_NEAR(m[2], facing.z, 0.02f);
        // The eye in model space, taken back out by the model matrix, is the camera.
        const float* e = g_transformedLights.eye;
        EXPECT_NEAR(m[0] * e[0] + m[4] * e[1] + m[8] * e[2] + m[12], g_cameraPos.x, 1e-3f);
        EXPECT_NEAR(m[1] * e[0] + m[5] * e[1] + m[9] * e[2] + m[13], g_cameraPos.y, 1e-3f);
        EXPECT_NEAR(m[2] * e[0] + m[6] * e[1] + m[10] * e[2] + m[14], g_cameraPos.z, 1e-3f);
    }
}

// A dead monster's timer runs at 0.5 a second and its death sequence stops on its last frame; a live
// one's timer stands and its walk loops.
TEST_F(MonsterDrawingTest, ADeadMonsterAgesAndHoldsItsLastDeathFrame) {
    g_frameTime = 2;
    figures_[1] = MonsterFigure{1, Vector3(0, 1.25f, 0), Vector3(), -5, &timers_[1]};
    figures_[6] = MonsterFigure{1, Vector3(5, 1.25f, 0), Vector3(1, 0, 0), 60, &timers_[6]};
    timers_[1] = 3.0f;
    timers_[6] = 2.0f;
    g_models[1].SelectSequence(MonsterSequence::DeathA);
    g_models[6].SelectSequence(MonsterSequence::Alive);
    for (int frame = 0; frame < 150; ++frame) DrawMonsters(figures_, g_models);  // 3 s
    EXPECT_NEAR(timers_[1], 4.5f, 1e-3f);
    EXPECT_EQ(timers_[6], 2.0f);
    MdlModel probe = g_models[1];
    const float held = probe.frame;
    probe.StepAnimation(5, false);  // far past the end: the last frame
    EXPECT_EQ(held, probe.frame);
    EXPECT_GT(held, 0);
    probe = g_models[6];
    probe.StepAnimation(5, false);
    EXPECT_LT(g_models[6].frame, probe.frame);
}

// In a LAN game no slot has a body: nothing is drawn, turned or aged, and the state is left as with
// monsters drawn: the modelview as it was, face culling off with the back selected, normals normalised,
// fronts counter-clockwise.
TEST_F(MonsterDrawingTest, SlotsWithoutABodyAreLeftAloneAndTheStateIsLeftAsPromised) {
    g_frameTime = 2;
    glRotatef(30, 0, 1, 0);
    glTranslatef(1, 2, 3);
    float before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    for (bool anyBody : {false, true}) {
        SCOPED_TRACE(anyBody);
        for (int i = 0; i < kMonsterFigureCount; ++i) {
            figures_[i].hasBody = anyBody && i % 3 == 0;
            figures_[i].health = -1;
            figures_[i].velocity = Vector3(1, 0, 0);
            timers_[i] = 1;
            g_monsterDisplayYaw[i] = 33;
        }
        glFrontFace(GL_CW);
        glEnable(GL_CULL_FACE);
        glDisable(GL_NORMALIZE);
        const size_t drawn = CatchPolygons([&] { DrawMonsters(figures_, g_models); }).size();
        EXPECT_EQ(drawn > 0, anyBody);
        for (int i = 0; i < kMonsterFigureCount; ++i) {
            EXPECT_EQ(timers_[i] == 1, !figures_[i].hasBody) << i;
            EXPECT_EQ(g_monsterDisplayYaw[i] == 33, !figures_[i].hasBody) << i;
        }
        float after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(after[i], before[i]);
        GLint cullFace = 0, frontFace = 0;
        glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
        glGetIntegerv(GL_FRONT_FACE, &frontFace);
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        EXPECT_EQ(cullFace, GL_BACK);
        EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
        EXPECT_EQ(frontFace, GL_CCW);
    }
    glLoadIdentity();
}
