// The in-world effects: blood bursts and smoke spawned from their triggers into the free particles, their
// motion and size, marks and pools aged, faded and laid flat, blood alone seen through walls, and the
// particle start of every window creation.
// (Pictures of them in a level: scene_pictures_test.cpp.)
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "platform/random.h"
#include "render/effects.h"
#include "render/renderer.h"
#include "render/textures.h"
#include "state/frame_state.h"
#include "tests/support/feedback_polygons.h"
#include "tests/support/gl_fixture.h"

namespace {
class EffectsTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        ASSERT_EQ(InitRenderer(), 1);
        GameSrand(11);
        g_frameTime = 0;  // spawned values stay as spawned
        for (EffectParticle& p : g_bloodParticles) p = EffectParticle{};
        for (EffectParticle& p : g_smokeParticles) p = EffectParticle{};
        ClearEffectMarks();
        LookAtWorld();
    }

    // World units straight onto a 400 x 400 viewport: x and y from -20 to 20, seen along -z.
    static void LookAtWorld() {
        glViewport(0, 0, 400, 400);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-20, 20, -20, 20, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    static float WorldX(const std::array<float, 3>& window) { return window[0] / 10 - 20; }
    static float WorldY(const std::array<float, 3>& window) { return window[1] / 10 - 20; }
    // The centre of the corners' span and its half-width along x.
    static void Span(const std::vector<CaughtPolygon>& polygons, float* x, float* y, float* halfWidth) {
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const CaughtPolygon& p : polygons)
            for (const auto& c : p) {
                lo[0] = std::fmin(lo[0], WorldX(c));
                hi[0] = std::fmax(hi[0], WorldX(c));
                lo[1] = std::fmin(lo[1], WorldY(c));
                hi[1] = std::fmax(hi[1], WorldY(c));
            }
        *x = (lo[0] + hi[0]) / 2;
        *y = (lo[1] + hi[1]) / 2;
        *halfWidth = (hi[0] - lo[0]) / 2;
    }
    static bool MultipleOf(float v, float step) { return std::fabs(v / step - std::round(v / step)) < 1e-3f; }

    const Vector3 eye_ = Vector3(0, 0, 50);
};
}  // namespace

// Only blood particles that have died (life below 0) are taken, the lowest first, 11 at the most; a
// trigger with none free is dropped. Right after the window's start every life is exactly 0: no burst.
TEST_F(EffectsTest, ABloodBurstTakesAtMostElevenDeadParticlesLowestFirst) {
    struct Case {
        const char* what;
        std::set<int> dead;  // the others live
        bool afterStart;     // the lives the renderer's start leaves
        std::set<int> spawned;
    } cases[] = {
        {"all dead", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40, 49}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a few dead", {3, 7, 20, 49}, false, {3, 7, 20, 49}},
        {"none dead", {}, false, {}},
        {"the start", {}, true, {}},
    };
    const Vector3 at(1.5f, 2.5f, -3.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.afterStart) ResetEffectParticles();
        for (int i = 0; i < kBloodParticleCount && !c.afterStart; ++i) {
            g_bloodParticles[i] = EffectParticle{};
            g_bloodParticles[i].life = c.dead.count(i) ? -0.25f : 0.5f;
        }
        g_bloodSpawnPoint = at;
        g_spawnBloodBurst = 1;
        DrawBloodBurst(eye_);
        EXPECT_EQ(g_spawnBloodBurst, 0);
        for (int i = 0; i < kBloodParticleCount; ++i) {
            const EffectParticle& p = g_bloodParticles[i];
            SCOPED_TRACE(i);
            if (!c.spawned.count(i)) {
                EXPECT_NE(p.life, 1.0f);
                continue;
            }
            EXPECT_EQ(p.active, 1);
            EXPECT_EQ(p.life, 1.0f);
            for (int a = 0; a < 3; ++a) EXPECT_EQ(p.position[a], at[a]);
            EXPECT_GE(p.decay, 0.009f);
            EXPECT_LE(p.decay, 0.108f + 1e-6f);
            for (int a = 0; a < 3; ++a) {
                EXPECT_GE(p.velocity[a], -35.0f);
                EXPECT_LE(p.velocity[a], 34.3f + 1e-4f);
                EXPECT_TRUE(MultipleOf(p.velocity[a], 0.7f)) << p.velocity[a];
            }
            EXPECT_EQ(p.acceleration[0], 0);
            EXPECT_EQ(p.acceleration[1], -2.0f);
            EXPECT_EQ(p.acceleration[2], 0);
        }
    }
}

// A wall hit puffs at most two smoke particles into records whose life is 0 or less, the lowest first,
// each as large as the hit was strong.
TEST_F(EffectsTest, AWallHitPuffsAtMostTwoSmokeParticles) {
    struct Case {
        const char* what;
        std::set<int> live;
        std::set<int> spawned;
    } cases[] = {
        {"all free", {}, {0, 1}},
        {"the first taken", {0, 2}, {1, 3}},
        {"one free", {}, {399}},  // below: every record but the last lives
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.spawned == std::set<int>{399})
            for (int i = 0; i < 399; ++i) c.live.insert(i);
        for (int i = 0; i < kSmokeParticleCount; ++i) {
            g_smokeParticles[i] = EffectParticle{};
            g_smokeParticles[i].life = c.live.count(i) ? 0.5f : (i % 2 ? 0.0f : -0.3f);
        }
        g_impactPoint = Vector3(4, 5, 6);
        g_impactStrength = 1.6f;
        g_spawnImpactSmoke = 1;
        DrawImpactSmoke(eye_);
        EXPECT_EQ(g_spawnImpactSmoke, 0);
        int spawned = 0;
        for (int i = 0; i < kSmokeParticleCount; ++i) {
            const EffectParticle& p = g_smokeParticles[i];
            if (p.life != 1.0f) continue;
            ++spawned;
            SCOPED_TRACE(i);
            EXPECT_TRUE(c.spawned.count(i));
            EXPECT_EQ(p.size, 1.6f);
            EXPECT_EQ(p.position[1], 5.0f);
            EXPECT_GE(p.decay, 0.0045f - 1e-6f);
            EXPECT_LE(p.decay, 0.00747f + 1e-6f);
            for (int a = 0; a < 3; ++a) EXPECT_TRUE(p.velocity[a] >= -0.5f && p.velocity[a] <= 0.49f + 1e-5f);
            EXPECT_EQ(p.acceleration[1], 0.29f);
        }
        EXPECT_EQ(spawned, int(c.spawned.size()));
    }
}

// Each frame a particle is drawn where it was, then moves by velocity / 4000 per hundredth, speeds up by
// its acceleration and ages by its decay. A dead blood particle still moves, unseen; dead smoke rests.
// Seen straight along z the quad is 2s wide: blood grows as it dies, s = (1.2 - life) x 0.5, smoke with
// its hit's strength, s = 0.28 x size x (2 - life).
TEST_F(EffectsTest, ParticlesAreDrawnWhereTheyWereThenMoveAndAge) {
    struct Case {
        bool blood;
        float life, size;
        bool moves;
        float half;
    } cases[] = {{true, 0.8f, 1.0f, true, 0.2f},
                 {true, -0.4f, 1.0f, true, 0.8f},
                 {true, 0.3f, 2.0f, true, 0.45f},  // the size is smoke's alone
                 {false, 0.8f, 1.5f, true, 0.504f},
                 {false, 0.25f, 1.0f, true, 0.49f},
                 {false, 0.0f, 1.0f, false, 0}};
    g_frameTime = 2;
    const Vector3 eye(3, -2, 50);  // straight along +z from the particle
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.blood ? "blood" : "smoke") << " life " << c.life);
        EffectParticle& p = c.blood ? g_bloodParticles[5] : g_smokeParticles[5];
        p = EffectParticle{1, c.life, 0.01f, {3, -2, 1}, {400, -800, 40}, {0, -2, 0}, c.size};
        const std::vector<CaughtPolygon> quads =
            CatchPolygons([&] { c.blood ? DrawBloodBurst(eye) : DrawImpactSmoke(eye); });
        EXPECT_EQ(!quads.empty(), c.moves);
        if (!quads.empty()) {
            float x, y, half;
            Span(quads, &x, &y, &half);
            EXPECT_NEAR(x, 3, 1e-3f);
            EXPECT_NEAR(y, -2, 1e-3f);
            EXPECT_NEAR(half, c.half, 1e-3f);
        }
        const float m = c.moves ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(p.position[0], 3 + m * 400 / 4000.0f * 2);
        EXPECT_FLOAT_EQ(p.position[1], -2 - m * 800 / 4000.0f * 2);
        EXPECT_FLOAT_EQ(p.velocity[1], -800 - m * 4);
        EXPECT_FLOAT_EQ(p.life, c.life - m * 0.02f);
        p = EffectParticle{};
    }
}

// Blood shows through walls: it is drawn without the depth test. Smoke, marks and pools are hidden by
// what lies in front of them; here each is drawn into a depth buffer that nothing passes. All four leave
// the depth test on.
TEST_F(EffectsTest, BloodShowsThroughWallsSmokeMarksAndPoolsDoNot) {
    // One white texel for every effect texture: a quad that is drawn shows its colour.
    const uint8_t white[3] = {255, 255, 255};
    const GLuint plain = NearestRgbTexture(1, 1, white);
    const int slots[] = {TgaSlot::BloodParticle, TgaSlot::Smoke, TgaSlot::ImpactMark0, TgaSlot::BloodDecal};
    GLuint saved[4];
    for (int k = 0; k < 4; ++k) {
        saved[k] = g_tgaTextures[slots[k]].glName;
        g_tgaTextures[slots[k]].glName = plain;
    }
    const Vector3 at(-8, -8, 0), tip(-8, -8, 1), eye(-8, -8, 50);  // window pixel (120, 120)
    const struct {
        const char* what;
        std::function<void()> draw;
        bool showsThrough;
    } cases[] = {
        {"blood",
         [&] {
             g_bloodParticles[0] = EffectParticle{1, 0.8f, 0.01f, {at.x, at.y, at.z}, {}, {}, 1};
             DrawBloodBurst(eye);
         },
         true},
        {"smoke",
         [&] {
             g_smokeParticles[0] = EffectParticle{1, 0.8f, 0.01f, {at.x, at.y, at.z}, {}, {}, 2};
             DrawImpactSmoke(eye);
         },
         false},
        {"mark",
         [&] {
             g_impactMarks[0] = ImpactMark{at, tip, 0, 2, 1.0f};
             DrawImpactMarks();
         },
         false},
        {"pool",
         [&] {
             g_bloodDecals[0] = BloodDecal{at, tip, 0.5f, 0};
             DrawBloodDecals();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glClearDepth(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearDepth(1);
        c.draw();
        EXPECT_EQ(ReadPixel(120, 120)[0] > 150, c.showsThrough) << int(ReadPixel(120, 120)[0]);
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    }
    for (int k = 0; k < 4; ++k) g_tgaTextures[slots[k]].glName = saved[k];
    glDeleteTextures(1, &plain);
}

// A mark ages by 0.001 a hundredth (10 s): opaque until its life is down to 0.1, then fading with it. The
// frame it dies in draws it once more, invisibly; after that it is free and neither drawn nor aged.
// Seen from its tip, a mark lies in the wall's plane.
TEST_F(EffectsTest, MarksFadeOverTheirLastSecondAndLieOnTheWall) {
    struct Case {
        float life, dt, lifeAfter, alpha;
        bool drawn;
    } cases[] = {
        {1.0f, 1, 0.999f, 1.0f, true},
        {0.1015f, 1.5f, 0.1f, 1.0f, true},
        {0.0505f, 0.5f, 0.05f, 0.5f, true},
        {0.0005f, 1, -0.0005f, -0.005f, true},
        {-0.0005f, 1, -0.0005f, 0, false},
        {0, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.life);
        ImpactMark& mark = g_impactMarks[17];
        mark = ImpactMark{Vector3(6, 1, 0), Vector3(5, 1, 0), 2, 1.0f, c.life};  // on a wall facing -x
        g_frameTime = c.dt;
        glColor4f(0, 0, 0, 0);
        const std::vector<CaughtPolygon> quads = CatchPolygons(DrawImpactMarks);
        EXPECT_NEAR(mark.life, c.lifeAfter, 1e-6f);
        EXPECT_EQ(!quads.empty(), c.drawn);
        if (c.drawn) {
            EXPECT_NEAR(CurrentAlpha(), c.alpha, 1e-4f);
        }
        for (const CaughtPolygon& q : quads)
            for (const auto& corner : q) EXPECT_NEAR(WorldX(corner), 6, 1e-3f);
        mark.life = 0;
    }
}

// A pool shows nothing for its first 0.4 s, grows to full size over the next 0.5 s, fades over its last
// 10 s and is gone after 100 s.
TEST_F(EffectsTest, PoolsPopInAndLastAHundredSeconds) {
    auto PoolHalfWidth = [&](float life, float dt) {
        BloodDecal& pool = g_bloodDecals[3];
        pool = BloodDecal{Vector3(0, 0, 0), Vector3(0, 0, 1), life, 0};  // faces the view
        g_frameTime = dt;
        float x = 0, y = 0, half = 0;
        const std::vector<CaughtPolygon> quads = CatchPolygons(DrawBloodDecals);
        if (!quads.empty()) Span(quads, &x, &y, &half);
        pool.life = 0;
        return half;
    };
    const float full = PoolHalfWidth(0.5f, 1);
    EXPECT_GT(full, 0.5f);
    struct Case {
        float life, dt, scale;
    } cases[] = {{1.0f, 1, 0}, {0.9966f, 1, 0}, {0.9936f, 1, 0.5f}, {0.9921f, 1, 0.8f}, {0.9911f, 1, 1}};
    for (const Case& c : cases) EXPECT_NEAR(PoolHalfWidth(c.life, c.dt), c.scale * full, 1e-3f) << c.life;

    BloodDecal& pool = g_bloodDecals[0];
    pool = BloodDecal{Vector3(0, 0, 0), Vector3(0, 1, 0), 1.0f, 1};
    g_frameTime = 4;  // 25 frames a second
    int frames = 0;
    while (pool.life > 0 && frames < 5000) {
        DrawBloodDecals();
        ++frames;
        if (pool.life > 0.1f) {
            EXPECT_EQ(CurrentAlpha(), 1.0f);
        }
    }
    EXPECT_NEAR(frames / 25.0f, 100.0f, 0.1f);
}

// Every window creation gives the first 50 particles of both tables their start: active, dead (life 0)
// and falling slowly; the smoke particles above them are left as they were.
TEST_F(EffectsTest, TheRendererStartsTheFirstFiftyParticlesOfEachTable) {
    g_smokeParticles[50] = EffectParticle{0, 0.75f, 0.5f, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 2};
    g_bloodParticles[0].life = 0.6f;
    ASSERT_EQ(InitRenderer(), 1);
    for (const EffectParticle* table : {g_bloodParticles, g_smokeParticles})
        for (int i = 0; i < kResetParticleCount; ++i) {
            const EffectParticle& p = table[i];
            EXPECT_EQ(p.active, 1);
            EXPECT_EQ(p.life, 0);
            EXPECT_EQ(p.acceleration[1], -0.1f);
            EXPECT_GE(p.decay, 0.003f);
            EXPECT_LE(p.decay, 0.102f + 1e-6f);
            for (int a = 0; a < 3; ++a) EXPECT_TRUE(MultipleOf(p.velocity[a], 10)) << p.velocity[a];
        }
    EXPECT_EQ(g_smokeParticles[50].life, 0.75f);
    EXPECT_EQ(g_smokeParticles[50].active, 0);
}
