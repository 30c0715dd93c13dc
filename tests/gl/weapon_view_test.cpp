// The gun in view as the game frame draws it: the flash on each baked gun's muzzle, the recoil window,
// the sway, drop and kick of the model, each gun's animation rate, the modelview left as it was found, LAN weapon numbers outside the tables, and pictures of the four
// guns at 800 x 600.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/mdl_model.h"
#include "render/renderer.h"
#include "render/textures.h"
#include "render/weapon_view.h"
#include "state/frame_state.h"
#include "state/settings_state.h"
#include "tests/support/feedback_polygons.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/game_window_scope.h"
#include "world/weapon_specs.h"
#include "world/weapon_view_models.h"

namespace {
class WeaponViewTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        ASSERT_EQ(InitRenderer(), 1);
        LoadWeapons();
        g_frameTime = 0;  // the models stay on the frame a test selects
    }

    static GunView Raised(int weapon, float fireTimer, float bobPhase = 0) {
        return GunView{1.0f, fireTimer, weapon, weapon, 0, bobPhase};
    }

    // Eye space straight onto a 400 x 400 viewport: x and y from -half to half, z from depth to -depth.
    static void LookAtEyeSpace(float half = 2, float depth = 10) {
        glViewport(0, 0, 400, 400);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-half, half, -half, half, -depth, depth);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    static std::array<float, 3> ToEye(const std::array<float, 3>& window, float half = 2, float depth = 10) {
        return {window[0] * half / 200 - half, window[1] * half / 200 - half, (0.5f - window[2]) * 2 * depth};
    }

    static void ModelviewInto(float m[16]) { glGetFloatv(GL_MODELVIEW_MATRIX, m); }
};
}  // namespace

// The flash's table and the baker's muzzle tips meet through the view model's shifts and turns: at rest
// the flash's centre lies by the gun's bore wherever the walk bob has swung the gun. The table was made
// for square turns and the model turns by 89 degrees, which leaves the flash within 0.05 of the bore
// (a few pixels, well inside the flash's bright core); a wrong shift or turn would miss by far more.
TEST_F(WeaponViewTest, TheFlashSitsOnEachGunsMuzzle) {
    LookAtEyeSpace();
    for (int w = 0; w < kGunCount; ++w)
        for (float bob : {0.0f, 1.3f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << "weapon " << w << " bob " << bob);
            g_weaponViewModels[w].SelectSequence(WeaponSequence::Idle);
            const GunView gun = Raised(w, 0.01f, bob);
            float recoil = 0;  // the first frame after the shot: no kick yet
            const std::vector<CaughtPolygon> gunPolygons =
                CatchPolygons([&] { DrawWeaponViewModel(gun, &recoil, g_weaponViewModels); });
            const std::vector<CaughtPolygon> flash = CatchPolygons([&] { DrawMuzzleFlash(gun); });
            ASSERT_FALSE(flash.empty());
            // The quad may come back as two triangles: its centre is the middle of their corners' span.
            std::array<float, 3> lo = {1e9f, 1e9f, 1e9f}, hi = {-1e9f, -1e9f, -1e9f}, centre;
            for (const CaughtPolygon& p : flash)
                for (const auto& corner : p)
                    for (int a = 0; a < 3; ++a) {
                        lo[a] = std::min(lo[a], ToEye(corner)[a]);
                        hi[a] = std::max(hi[a], ToEye(corner)[a]);
                    }
            for (int a = 0; a < 3; ++a) centre[a] = (lo[a] + hi[a]) / 2;
            float nearest = 1e9f;
            for (const CaughtPolygon& p : gunPolygons)
                for (const auto& corner : p) {
                    const std::array<float, 3> e = ToEye(corner);
                    nearest = std::min(nearest, std::hypot(e[0] - centre[0], e[1] - centre[1], e[2] - centre[2]));
                }
            EXPECT_LT(nearest, 0.05f);
        }
}

// The kick and the flash share one window: a raised gun, fireTimer above 0 up to 0.15 inclusive. The
// flash's alpha is cos(20.943 fireTimer), so it is gone (negative) well before the window closes.
TEST_F(WeaponViewTest, TheRecoilWindowSetsThePhaseAndTheFlashAlpha) {
    struct Case {
        float raise, fireTimer, recoilBefore, recoilAfter, alpha;
    } cases[] = {
        {1.0f, 0.0f, 0.7f, 0.7f, 0.0f},        // the frame of the shot itself
        {1.0f, 0.01f, 0.7f, 0.20943f, 0.97815f},
        {1.0f, 0.1f, 0.0f, 2.0943f, -0.5f},     // inside, but already invisible
        {1.0f, 0.15f, 0.7f, 3.14145f, -1.0f},   // the last moment inside
        {1.0f, 0.1501f, 0.7f, 0.7f, 0.0f},
        {0.999f, 0.05f, 0.7f, 0.7f, 0.0f},      // still being raised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "raise " << c.raise << " fireTimer " << c.fireTimer);
        GunView gun = Raised(1, c.fireTimer);
        gun.weaponRaise = c.raise;
        float recoil = c.recoilBefore;
        DrawWeaponViewModel(gun, &recoil, g_weaponViewModels);
        EXPECT_NEAR(recoil, c.recoilAfter, 1e-4f);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        DrawMuzzleFlash(gun);
        EXPECT_NEAR(CurrentAlpha(), c.alpha, 1e-4f);
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        EXPECT_TRUE(depthWrites);
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    }
}

// From the gun at rest (bob 0, not lowered, no kick), every corner of the model moves by one offset: the
// walk bob sways it by (cos(bob) x 0.05 - 0.05, sin(2 bob) x 0.02, 0), a raise offset drops it by 1.8 per
// unit, and the recoil phase kicks it by sin(phase) x (0, 0.02, 0.05). Inside the window the phase is
// 20.943 fireTimer first; outside it keeps the last shot's.
TEST_F(WeaponViewTest, TheGunSwaysDropsAndKicksByItsOffsets) {
    // Wide enough that no corner of a lowered gun leaves the view.
    LookAtEyeSpace(20, 50);
    auto Corners = [](const GunView& gun, float recoil) {
        std::vector<std::array<float, 3>> eye;
        for (const CaughtPolygon& p : CatchPolygons([&] { DrawWeaponViewModel(gun, &recoil, g_weaponViewModels); }))
            for (const auto& c : p) eye.push_back(ToEye(c, 20, 50));
        return eye;
    };
    struct Case {
        const char* what;
        float bobPhase, raiseOffset, fireTimer, recoilBefore;
        float dx, dy, dz;
    } cases[] = {
        {"walk bob 1.3", 1.3f, 0, 1.0f, 0, -0.0366251f, 0.0103100f, 0},
        {"walk bob 4", 4.0f, 0, 1.0f, 0, -0.0826822f, 0.0197872f, 0},
        {"lowered by a switch", 0, -0.25f, 1.0f, 0, 0, -0.45f, 0},
        {"half way back up", 0, -0.1f, 1.0f, 0, 0, -0.18f, 0},
        {"the kick kept between shots", 0, 0, 1.0f, 1.2f, 0, 0.0186408f, 0.0466020f},
        {"50 ms after a shot", 0, 0, 0.05f, 0, 0, 0.0173200f, 0.0433001f},
    };
    for (int w = 0; w < kGunCount; ++w) {
        g_weaponViewModels[w].SelectSequence(WeaponSequence::Idle);
        const std::vector<std::array<float, 3>> rest = Corners(GunView{1.0f, 1.0f, w, w, 0, 0}, 0);
        ASSERT_GT(rest.size(), 30u);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "weapon " << w << ", " << c.what);
            const std::vector<std::array<float, 3>> moved =
                Corners(GunView{1.0f, c.fireTimer, w, w, c.raiseOffset, c.bobPhase}, c.recoilBefore);
            ASSERT_EQ(moved.size(), rest.size());
            float worst[3] = {0, 0, 0};
            const float expected[3] = {c.dx, c.dy, c.dz};
            for (size_t i = 0; i < rest.size(); ++i)
                for (int a = 0; a < 3; ++a)
                    worst[a] = std::max(worst[a], std::fabs(moved[i][a] - rest[i][a] - expected[a]));
            for (int a = 0; a < 3; ++a) EXPECT_LT(worst[a], 2e-4f) << "axis " << a;
        }
    }
}

// Each gun's animation runs at its own rate in model seconds per hundredth of a second, 0.015, 0.009,
// 0.0077 and 0.009, taken by the gun on screen: during a switch the old gun shows at its own rate.
TEST_F(WeaponViewTest, EachGunAnimatesAtItsOwnRate) {
    const float rates[kGunCount] = {0.015f, 0.009f, 0.0077f, 0.009f};
    g_frameTime = 4;
    for (int shown = 0; shown < kGunCount; ++shown) {
        SCOPED_TRACE(testing::Message() << "shown weapon " << shown);
        MdlModel& model = g_weaponViewModels[shown];
        model.SelectSequence(g_weaponShotEffects[shown].fireSequence);
        model.frame = 0.5f;
        MdlModel expected = model;
        expected.StepAnimation(rates[shown] * 4, true);
        ASSERT_GT(expected.frame, 0.6f) << "the sequence runs";
        const GunView gun{1.0f, 1.0f, (shown + 1) % kGunCount, shown, 0, 0};
        float recoil = 0;
        DrawWeaponViewModel(gun, &recoil, g_weaponViewModels);
        EXPECT_FLOAT_EQ(model.frame, expected.frame);
    }
}

// Every shift and turn is undone, for every gun, swaying, lowered and kicked; a weapon number a LAN
// peer sent outside 0..3 draws neither model nor flash and leaves the modelview alone too.
TEST_F(WeaponViewTest, TheModelviewComesBackAfterEveryWeapon) {
    LookAtEyeSpace();
    glTranslatef(0.1f, 0.05f, 0.2f);
    glRotatef(10, 0.3f, 1, 0);
    float before[16];
    ModelviewInto(before);
    g_frameTime = 3;
    for (int w : {0, 1, 2, 3, -1, 4, 1000}) {
        SCOPED_TRACE(w);
        GunView gun{1.0f, 0.05f, w, w, -0.4f, 2.1f};
        float recoil = 1.3f;
        const size_t drawn = CatchPolygons([&] { DrawWeaponViewModel(gun, &recoil, g_weaponViewModels); }).size();
        const size_t flashes = CatchPolygons([&] { DrawMuzzleFlash(gun); }).size();
        EXPECT_EQ(drawn > 0, w >= 0 && w < kGunCount);
        EXPECT_EQ(flashes > 0, w >= 0 && w < kGunCount);
        float after[16];
        ModelviewInto(after);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], before[i], 2e-5f * std::max(1.0f, std::fabs(before[i])));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Each gun with its hands fills the lower right of an 800 x 600 frame and leaves the upper left free;
// no two guns have nearly the same outline. The pictures are for a person to judge.
TEST_F(WeaponViewTest, EachGunFillsTheLowerRightInItsOwnShape) {
    GameWindowScope window(ResolutionIndex::Res800x600);
    ASSERT_TRUE(window.made);
    // As the end of the loading phase: the tables and the skins again, in the window's own context.
    LoadTgaTextureTable();
    LoadWeapons();
    static const char* const kNames[4] = {"pistol", "smg", "shotgun", "machine_gun"};
    std::vector<std::vector<bool>> outlines;
    for (int w = 0; w < kGunCount; ++w) {
        for (bool firing : {false, true}) {
            SCOPED_TRACE(testing::Message() << kNames[w] << (firing ? " firing" : " idle"));
            glClearColor(0.32f, 0.3f, 0.28f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // The fixed light as a frame leaves it: placed in the world through the camera.
            glLoadIdentity();
            gluLookAt(-70, 5.5, -107, 0, 5.5, 0, 0, 1, 0);
            static const float kLight1[4] = {1000, 1000, 0, 1};
            glLightfv(GL_LIGHT1, GL_POSITION, kLight1);
            glLoadIdentity();
            glEnable(GL_LIGHTING);
            g_weaponViewModels[w].SelectSequence(firing ? g_weaponShotEffects[w].fireSequence : WeaponSequence::Idle);
            g_weaponViewModels[w].frame = firing ? 1 : 0;
            const GunView gun = Raised(w, firing ? 0.02f : 1.0f);
            float recoil = 0;
            DrawWeaponViewModel(gun, &recoil, g_weaponViewModels);
            DrawMuzzleFlash(gun);
            SaveFrame(std::string("gun_") + kNames[w] + (firing ? "_firing" : "_idle"), 800, 600);
            if (firing) continue;

            const std::vector<uint8_t> frame = ReadFrame(800, 600);
            std::vector<bool> covered(800 * 600);
            int lowerRight = 0, upperLeft = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    const uint8_t* p = &frame[(size_t(y) * 800 + x) * 4];
                    const bool gunHere = std::abs(p[0] - 82) + std::abs(p[1] - 77) + std::abs(p[2] - 71) > 6;
                    covered[size_t(y) * 800 + x] = gunHere;
                    lowerRight += gunHere && x >= 400 && y >= 300;
                    upperLeft += gunHere && x < 400 && y < 300;
                }
            EXPECT_GT(lowerRight, 400 * 300 / 5);
            EXPECT_EQ(upperLeft, 0);
            outlines.push_back(covered);
        }
    }
    for (size_t a = 0; a < outlines.size(); ++a)
        for (size_t b = a + 1; b < outlines.size(); ++b) {
            int differ = 0, either = 0;
            for (size_t i = 0; i < outlines[a].size(); ++i) {
                differ += outlines[a][i] != outlines[b][i];
                either += outlines[a][i] || outlines[b][i];
            }
            EXPECT_GT(differ, either / 4) << kNames[a] << " and " << kNames[b];
        }
    glClearColor(0, 0, 0, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
