// Pictures of the baked level 1 made by the frame function in the game's own 800 x 600 window, for a
// person to judge: the eight monsters lit by the map's lights, a dying and a sunk corpse with the pools
// under them, and a wall hit's mark and smoke beside a hit monster's blood, with the gun in view. Each is
// also checked for the figures and effects being where they were put. Beside them, checked exactly: the
// frame's sky, fog and ambient light, and the flash drawn over the effects.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/win32.h"
#include "render/effects.h"
#include "render/lights.h"
#include "render/mdl_model.h"
#include "render/monster_drawing.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "render/textures.h"
#include "state/camera_state.h"
#include "state/settings_state.h"
#include "tests/support/feedback_polygons.h"
#include "tests/support/game_frames_fixture.h"
#include "tests/support/game_window_scope.h"
#include "tests/support/scene_with_bloom.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/shared_assets.h"
#include "world/shots.h"

namespace {
class ScenePicturesTest : public GameFramesTest {
protected:
    void SetUp() override {
        GameFramesTest::SetUp();
        window_.reset(new GameWindowScope(ResolutionIndex::Res800x600));
        ASSERT_TRUE(window_->made);
        FinishLoading();
        GameSrand(5);
        g_gameMode = GameMode::SinglePlayer;
        g_careerMode = 0;
        g_soundEnabled = 0;
        StartLevel(1);
        for (Monster& m : g_monsters) m.team = 0;  // only the monsters a test places come into the level
        g_players[0].health = 1e9f;
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    // The level goes while the game window's context is current.
    void TearDown() override {
        GameFramesTest::TearDown();
        window_.reset();
    }
    // Player 0, and so the camera, at the body centre `at` looking along `dir`.
    static void StandAt(Vector3 at, Vector3 dir) {
        dir.Normalize();
        Player& p = g_players[0];
        p.body->SetPosition(at);
        p.viewDir = dir;
        p.bobPhase = 0;
        p.weaponRaise = 1;  // the gun up and ready
        p.raiseOffset = 0;
        Frames(1, 0);  // the update copies the place into the camera
    }
    // Monster i in play at the place on the floor, facing the camera, at a frame of its walk.
    static Monster& PlaceMonster(int i, Vector3 at, float walkFrame) {
        Monster& m = g_monsters[i];
        m.team = 2;
        m.Respawn(at);
        Vector3 toCamera(g_cameraPos.x - at.x, 0, g_cameraPos.z - at.z);
        toCamera.Normalize();
        g_monsterDisplayYaw[i] = float(std::atan2(-toCamera.x, toCamera.z) * 57.29578);
        g_monsterModels[i].frame = walkFrame;
        return m;
    }
    static void SavePicture(const std::string& name) {
        ShowSceneWithBloom();
        SaveFrame(name, 800, 600);
    }

    // Where a world point lands on the picture, y from the top.
    static bool Project(Vector3 p, int* x, int* y) {
        glLoadIdentity();
        UpdateCameraAndListener(0, 1);
        double model[16], projection[16], wx, wy, wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glLoadIdentity();
        if (!gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz)) return false;
        *x = int(wx);
        *y = 599 - int(wy);
        return true;
    }
    static const uint8_t* Pixel(const std::vector<uint8_t>& frame, int x, int y) {
        return &frame[(size_t(y) * 800 + x) * 4];
    }

    std::unique_ptr<GameWindowScope> window_;
};
}  // namespace

// Each monster is drawn where it stands, lit by the map's lights moved into its own space: its torso
// covers what the empty level shows there, and is far brighter than with the map's lights taken away.
TEST_F(ScenePicturesTest, TheEightMonstersLitByTheMapsLights) {
    const Vector3 eye(-70, 1.25f, -107), ahead(1, 0, 0.35f);
    StandAt(eye, ahead);
    Frames(1, 0);
    const std::vector<uint8_t> empty = ReadFrame(800, 600);
    // An arc across the view left of the gun, nearer at its ends.
    const float yaw = std::atan2(ahead.z, ahead.x);
    for (int i = 0; i < 8; ++i) {
        const float a = yaw - 0.72f + 0.12f * i, d = 16 + 5 * std::sin(3.14159f * i / 7.0f);
        PlaceMonster(i, eye + Vector3(std::cos(a) * d, 0, std::sin(a) * d), 2.0f * i);
    }
    Frames(1, 0);
    const std::vector<uint8_t> frame = ReadFrame(800, 600);
    SavePicture("scene_eight_monsters");
    // The same monsters without the map's lights: the fill light and the ambient alone.
    const int32_t lightCount = g_dynamicLightCount;
    g_dynamicLightCount = 0;
    Frames(1, 0);
    const std::vector<uint8_t> unlit = ReadFrame(800, 600);
    g_dynamicLightCount = lightCount;
    for (int i = 0; i < 8; ++i) {
        int x = 0, y = 0;
        ASSERT_TRUE(Project(g_monsters[i].body->GetPosition() + Vector3(0, 0.6f, 0), &x, &y));
        const uint8_t *a = Pixel(frame, x, y), *b = Pixel(empty, x, y), *u = Pixel(unlit, x, y);
        EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 30) << i;
        const int litSum = a[0] + a[1] + a[2], unlitSum = u[0] + u[1] + u[2];
        EXPECT_GT(litSum, unlitSum + unlitSum / 2 + 3) << i;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The sky shows its own pictures: drawn with the fog off (so far away the fog would cover it whole) and
// without the light program. The lit map's shaders get the game's fog, GL_EXP2 of density 0.0045 in
// 0.15 grey, and its ambient light, 0.25 grey.
TEST_F(ScenePicturesTest, TheSkyShowsItsPicturesAndTheLitMapGetsTheFogAndAmbient) {
    // One colour on all five faces, unlike the fog's.
    const uint8_t skyColour[3] = {40, 200, 90};
    const GLuint plain = NearestRgbTexture(1, 1, skyColour);
    GLuint saved[5];
    for (int face = 0; face < 5; ++face) {
        saved[face] = g_bmpTextures[BmpSlot::SkyBack + face];
        g_bmpTextures[BmpSlot::SkyBack + face] = plain;
    }
    StandAt(Vector3(-70, 1.25f, -107), Vector3(0.2f, 1, 0.1f));  // looking up into the sky
    Frames(1, 0);
    const std::vector<uint8_t> scene = TexturePixels(g_sceneTexture);
    for (int face = 0; face < 5; ++face) g_bmpTextures[BmpSlot::SkyBack + face] = saved[face];
    glDeleteTextures(1, &plain);
    int sky = 0;
    for (size_t i = 0; i < scene.size(); i += 4)
        sky += scene[i] == skyColour[0] && scene[i + 1] == skyColour[1] && scene[i + 2] == skyColour[2];
    EXPECT_GT(sky, 800 * 600 / 4) << "pixels of the sky's own colour";

    GLint mode = 0;
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_EXP2);
    GLfloat density = 0, colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_FOG_DENSITY, &density);
    glGetFloatv(GL_FOG_COLOR, colour);
    EXPECT_EQ(density, 0.0045f);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(colour[c], 0.15f) << c;
    EXPECT_EQ(LightUniform("ambientColor", 4), (std::vector<float>{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The flash is the last drawing in the world, over every effect: in the frame's polygons, told apart by
// their alphas, a pool, a mark, blood and smoke all come before it.
TEST_F(ScenePicturesTest, TheFlashIsDrawnOverTheEffects) {
    const Vector3 eye(-70, 1.25f, -107), ahead(1, 0, 0.35f);
    StandAt(eye, ahead);
    Vector3 dir = ahead;
    dir.Normalize();
    const Vector3 at = eye + dir * 6, floor(at.x, 0.02f, at.z);
    g_bloodDecals[0] = BloodDecal{floor, floor + Vector3(0, 1, 0), 0.0432f, 0};  // alpha 0.432
    g_impactMarks[0] = ImpactMark{at, at - dir, 0, 1, 0.0321f};                  // alpha 0.321
    g_bloodParticles[0] = EffectParticle{1, 0.777f, 0.01f, {at.x, at.y, at.z}, {}, {}, 1};
    g_smokeParticles[0] = EffectParticle{1, 0.654f, 0.01f, {at.x, at.y, at.z}, {}, {}, 1};
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 2;  // a gun whose timer runs on after its trigger is let go
    p.fireTimer = 0.02f;           // the flash's alpha is cos(20.943 x 0.02)
    const std::vector<ColouredPolygon> frame = CatchColouredPolygons([] { Frames(1, 0); });
    auto Where = [&](float alpha, bool last) {
        int found = -1;
        for (int i = 0; i < int(frame.size()) && !(found >= 0 && !last); ++i) {
            const std::array<float, 4>& c = frame[size_t(i)].colour;
            if (c[0] == 1 && c[1] == 1 && c[2] == 1 && std::fabs(c[3] - alpha) < 1e-4f) found = i;
        }
        return found;
    };
    const int flash = Where(0.913553f, false);
    ASSERT_GE(flash, 0) << "the flash is drawn";
    const struct {
        const char* what;
        float alpha;
    } effects[] = {{"pool", 0.432f}, {"mark", 0.321f}, {"blood", 0.777f}, {"smoke", 0.654f}};
    for (const auto& e : effects) {
        const int last = Where(e.alpha, true);
        ASSERT_GE(last, 0) << e.what << " is drawn";
        EXPECT_LT(last, flash) << e.what;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A monster killed by a shot falls with a pool of blood laid under it on the floor; one dead for longer
// has sunk half into the floor, its pool beside it.
TEST_F(ScenePicturesTest, ADyingAndASunkMonsterWithTheirPools) {
    const Vector3 eye(-70, 1.25f, -107), ahead(1, 0, 0.35f);
    StandAt(eye, ahead);
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 2;
    p.ammo[2] = 10;
    const Vector3 sunkAt = eye + Vector3(7, 0, 4.5f), dyingAt = eye + Vector3(10, 0, 0.5f);
    for (int i : {1, 0}) {
        Monster& m = PlaceMonster(i, i == 0 ? dyingAt : sunkAt, 0);
        m.health = 1;
        Vector3 aim = m.body->GetPosition() - eye;
        aim.Normalize();
        p.viewDir = aim;
        FireShot(p);
        ASSERT_LE(m.health, 0) << i;
        Frames(1, 10);  // the death is handled: a fall starts, the body leaves the world
        if (i == 1) {
            for (int k = 0; k < 60; ++k) g_monsterModels[1].StepAnimation(0.1f, false);
            m.deathTimer = 3.45f;  // 0.5 down into the floor after the frames below
        }
    }
    Frames(30, 20);  // the other one falls
    int pools = 0;
    for (BloodDecal& pool : g_bloodDecals) {
        if (pool.life <= 0) continue;
        ++pools;
        EXPECT_NEAR(pool.position.y, 0, 0.05f) << "on the floor";
    }
    EXPECT_EQ(pools, 2);
    EXPECT_GT(g_monsters[1].deathTimer, 3.5f);
    StandAt(eye, Vector3(1, -0.3f, 0.3f));
    SavePicture("scene_dying_and_sunk");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A shot at a wall leaves a mark and smoke; a shot at a monster sprays blood. Drawn 60 ms later with the
// gun in view, just fired, and again when the smoke has risen off the mark.
TEST_F(ScenePicturesTest, AMarkAndSmokeOnAWallAndABloodBurst) {
    const Vector3 eye(-70, 1.25f, -107);
    StandAt(eye, Vector3(0, 0, -1));
    Frames(10, 20);  // the particles of the renderer's start die: a burst finds them free
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 2;
    p.ammo[2] = 10;
    // The first way round from -z with a wall within reach.
    Vector3 toWall;
    bool marked = false;
    for (int step = 0; step < 36 && !marked; ++step) {
        const float a = -1.5708f + step * 0.1745f;
        toWall = Vector3(std::cos(a), 0, std::sin(a));
        p.viewDir = toWall;
        FireShot(p);
        marked = g_impactMarks[0].life > 0;
    }
    ASSERT_TRUE(marked);
    const Vector3 mark = g_impactMarks[0].position;
    const Vector3 beside(-toWall.z, 0, toWall.x);
    Monster& m = PlaceMonster(3, eye + toWall * 8 - beside * 2.0f, 4);
    Vector3 aim = m.body->GetPosition() - eye;
    aim.Normalize();
    p.viewDir = aim;
    FireShot(p);
    ASSERT_EQ(g_spawnBloodBurst, 1);
    StandAt(eye, toWall - beside * 0.1f);
    Frames(4, 15);
    SavePicture("scene_mark_smoke_blood");
    Frames(60, 15);
    SavePicture("scene_mark_smoke_later");

    int smoke = 0;
    for (const EffectParticle& s : g_smokeParticles) smoke += s.life > 0;
    EXPECT_EQ(smoke, 2);
    int x = 0, y = 0;
    ASSERT_TRUE(Project(mark, &x, &y));
    ASSERT_TRUE(x > 2 && x < 797 && y > 2 && y < 597);
    // The mark shows where it lies: a frame without it differs there.
    for (EffectParticle& s : g_smokeParticles) s.life = 0;
    Frames(1, 0);
    const std::vector<uint8_t> withMark = ReadFrame(800, 600);
    const float kept = g_impactMarks[0].life;
    g_impactMarks[0].life = 0;
    Frames(1, 0);
    const std::vector<uint8_t> bare = ReadFrame(800, 600);
    g_impactMarks[0].life = kept;
    int changed = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const uint8_t *a = Pixel(withMark, x + dx, y + dy), *b = Pixel(bare, x + dx, y + dy);
            changed += std::abs(a[0] + a[1] + a[2] - b[0] - b[1] - b[2]) > 30;
        }
    EXPECT_GE(changed, 3);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
