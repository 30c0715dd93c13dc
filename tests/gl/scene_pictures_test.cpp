// Pictures of the baked level 1 drawn the way the game frame draws it, for a person to judge: the eight
// monsters lit by the map's lights, a dying and a sunk corpse with the pool under it, and a wall hit's
// mark and smoke beside a hit monster's blood, with the gun in view. Each is also checked for the
// figures and effects being where they were put.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <string>

#include "platform/seams.h"
#include "render/effects.h"
#include "render/lights.h"
#include "render/mdl_model.h"
#include "render/monster_drawing.h"
#include "render/ms3d_model.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "render/weapon_view.h"
#include "state/camera_state.h"
#include "state/frame_state.h"
#include "state/settings_state.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/picture_target.h"
#include "world/camera.h"
#include "world/drawn_actors.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/shared_assets.h"
#include "world/shots.h"
#include "world/weapon_view_models.h"

namespace {
class ScenePicturesTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        SetVirtualCursor(true, 320, 240);
        ASSERT_EQ(InitRenderer(), 1);
        LoadWeapons();
        LoadMonsterAssets();
        g_gameMode = GameMode::SinglePlayer;
        g_careerMode = 0;
        g_soundEnabled = 0;
        g_playerStartPos = Vector3(-70, 3, -107);
        g_playerStartDir = Vector3(1, 0, 0);
        LoadLevel(1);
        g_frameTime = 0;
    }
    void TearDown() override {
        UnloadLevel();
        SetVirtualCursor(false);
    }

    // The camera at the body centre `at`, looking along `dir`; player 0 stands there too.
    static void StandAt(Vector3 at, Vector3 dir) {
        dir.Normalize();
        Player& p = g_players[0];
        p.body->SetPosition(at);
        p.position = at;
        p.viewDir = dir;
        p.bobPhase = 0;
        g_cameraPos = at;
        g_cameraDir = dir;
    }
    // Monster i in play at the place on the floor, facing the camera, at a frame of its walk.
    static Monster& PlaceMonster(int i, Vector3 at, float walkFrame) {
        Monster& m = g_monsters[i];
        m.Respawn(at);
        Vector3 toCamera(g_cameraPos.x - at.x, 0, g_cameraPos.z - at.z);
        toCamera.Normalize();
        g_monsterDisplayYaw[i] = float(std::atan2(-toCamera.x, toCamera.z) * 57.29578);
        g_monsterModels[i].frame = walkFrame;
        return m;
    }

    // Game frame steps 5 to 21 as far as this picture needs them, at 800 x 600.
    static void DrawScene(bool withGun) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glDisable(GL_BLEND);
        glEnable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
        if (withGun) DrawWeaponViewModel(LocalGunView(), &g_players[0].recoilPhase, g_weaponViewModels);
        glDisable(GL_LIGHTING);
        g_glUseProgramObjectARB(g_lightProgram);
        SelectNearestLights();
        UpdateCameraAndListener(0, 1);
        static const float kLight1[4] = {1000, 1000, 0, 1};
        glLightfv(GL_LIGHT1, GL_POSITION, kLight1);
        g_glUniform4fARB(g_lightUniforms[LightUniform::AmbientColor], 0.25f, 0.25f, 0.25f, 1);
        glPushMatrix();
        glLoadIdentity();
        glGetFloatv(GL_MODELVIEW_MATRIX, g_inverseModelview);
        TransformLightsToObjectSpace();
        glPopMatrix();
        UploadLightUniforms();
        g_mapModel->DrawLit();
        MonsterFigure figures[kMonsterFigureCount];
        GatherMonsterFigures(figures);
        DrawMonsters(figures, g_monsterModels);
        g_glUseProgramObjectARB(0);
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        DrawBloodDecals();
        glLoadIdentity();
        UpdateCameraAndListener(0, 1);
        glEnable(GL_FOG);
        const Vector3 eye = EffectEyePoint(g_cameraPos, g_players[0].bobPhase);
        DrawBloodBurst(eye);
        DrawImpactMarks();
        DrawImpactSmoke(eye);
        glLoadIdentity();
        if (withGun) DrawMuzzleFlash(LocalGunView());
    }

    // Where a world point lands on the 800 x 600 picture, y from the top.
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
};
}  // namespace

// Each monster is drawn where it stands: its torso covers what the empty level shows there.
TEST_F(ScenePicturesTest, TheEightMonstersLitByTheMapsLights) {
    PictureTarget target(800, 600);
    ResizeViewport(800, 600);
    const Vector3 eye(-70, 1.25f, -107), ahead(1, 0, 0.35f);
    StandAt(eye, ahead);
    // An arc across the view, nearer at its ends.
    const float yaw = std::atan2(ahead.z, ahead.x);
    for (int i = 0; i < 8; ++i) {
        const float a = yaw + (-0.5f + i / 7.0f) * 0.95f, d = 16 + 5 * std::sin(3.14159f * i / 7.0f);
        PlaceMonster(i, eye + Vector3(std::cos(a) * d, 0, std::sin(a) * d), 2.0f * i);
    }
    g_gameMode = GameMode::Host;  // no monster bodies are read: the empty level
    DrawScene(false);
    const std::vector<uint8_t> empty = target.ReadFrame();
    g_gameMode = GameMode::SinglePlayer;
    DrawScene(false);
    target.Save("scene_eight_monsters");
    const std::vector<uint8_t> frame = target.ReadFrame();
    for (int i = 0; i < 8; ++i) {
        int x = 0, y = 0;
        ASSERT_TRUE(Project(g_monsters[i].body->GetPosition() + Vector3(0, 0.6f, 0), &x, &y));
        const uint8_t *a = Pixel(frame, x, y), *b = Pixel(empty, x, y);
        EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 30) << i;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A monster killed by a shot falls with a pool of blood laid under it on the floor; one dead for longer
// has sunk half into the floor, its pool beside it.
TEST_F(ScenePicturesTest, ADyingAndASunkMonsterWithTheirPools) {
    PictureTarget target(800, 600);
    ResizeViewport(800, 600);
    const Vector3 eye(-70, 1.25f, -107), ahead(1, 0, 0.35f);
    StandAt(eye, ahead);
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 2;
    p.ammo[2] = 10;
    const Vector3 dyingAt = eye + Vector3(10, 0, 2.2f), sunkAt = eye + Vector3(9, 0, 7);
    for (const Vector3& at : {dyingAt, sunkAt}) {
        const int i = at.z == dyingAt.z ? 0 : 1;
        Monster& m = PlaceMonster(i, at, 0);
        m.health = 1;
        Vector3 aim = at - eye;
        aim.Normalize();
        p.viewDir = aim;
        FireShot(p);
        ASSERT_LE(m.health, 0) << i;
        g_monsterModels[i].SelectSequence(i == 0 ? MonsterSequence::DeathA : MonsterSequence::DeathB);
        for (int k = 0; k < (i == 0 ? 6 : 60); ++k) g_monsterModels[i].StepAnimation(0.1f, false);
        m.deathTimer = i == 0 ? 0.7f : 3.65f;  // the second 0.3 down into the floor
    }
    int pools = 0;
    for (BloodDecal& pool : g_bloodDecals) {
        if (pool.life <= 0) continue;
        ++pools;
        EXPECT_NEAR(pool.position.y, 0, 0.05f) << "on the floor";
        pool.life = 0.9f;  // grown to full size
    }
    EXPECT_EQ(pools, 2);
    for (EffectParticle& b : g_bloodParticles) b.life = -1;  // the bursts are over
    g_spawnBloodBurst = 0;
    p.viewDir = Vector3(1, -0.25f, 0.45f);
    StandAt(eye, p.viewDir);
    DrawScene(false);
    target.Save("scene_dying_and_sunk");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A shot at a wall leaves a mark and smoke; a shot at a monster sprays blood. Drawn 60 ms later with the
// gun in view, just fired, and again when the smoke has risen off the mark.
TEST_F(ScenePicturesTest, AMarkAndSmokeOnAWallAndABloodBurst) {
    PictureTarget target(800, 600);
    ResizeViewport(800, 600);
    const Vector3 eye(-70, 1.25f, -107);
    StandAt(eye, Vector3(0, 0, -1));
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 2;
    p.ammo[2] = 10;
    p.weaponRaise = 1;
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
    Vector3 beside(-toWall.z, 0, toWall.x);
    Monster& m = PlaceMonster(3, eye + toWall * 8 - beside * 2.0f, 4);
    for (EffectParticle& b : g_bloodParticles) b.life = -1;  // long dead, as a while into a game
    Vector3 aim = m.body->GetPosition() - eye;
    aim.Normalize();
    p.viewDir = aim;
    FireShot(p);
    ASSERT_EQ(g_spawnBloodBurst, 1);
    StandAt(eye, toWall - beside * 0.1f);
    g_frameTime = 1.5f;
    auto Frames = [&](int n) {
        for (int frame = 0; frame < n; ++frame) {
            p.fireTimer += 0.01f * g_frameTime;
            DrawScene(true);
        }
    };
    Frames(4);
    target.Save("scene_mark_smoke_blood");
    Frames(60);  // the smoke rises off the mark
    target.Save("scene_mark_smoke_later");
    int smoke = 0;
    for (const EffectParticle& s : g_smokeParticles) smoke += s.life > 0;
    EXPECT_EQ(smoke, 2);
    int x = 0, y = 0;
    ASSERT_TRUE(Project(mark, &x, &y));
    ASSERT_TRUE(x > 2 && x < 797 && y > 2 && y < 597);
    // The mark shows where it lies: a frame without it differs there.
    for (EffectParticle& s : g_smokeParticles) s.life = 0;
    DrawScene(true);
    const std::vector<uint8_t> withMark = target.ReadFrame();
    const float kept = g_impactMarks[0].life;
    g_impactMarks[0].life = 0;
    DrawScene(true);
    const std::vector<uint8_t> bare = target.ReadFrame();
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
