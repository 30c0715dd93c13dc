// The view from player 0's eye, and the fading of its hurt flash.
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/global_sounds.h"
#include "state/frame_state.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/player.h"

namespace {
class CameraTest : public GlTest {
protected:
    // Where the modelview on the stack puts a world point, in eye coordinates.
    static Vector3 InEye(const Vector3& world) {
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return Vector3(m[0] * world.x + m[4] * world.y + m[8] * world.z + m[12],
                       m[1] * world.x + m[5] * world.y + m[9] * world.z + m[13],
                       m[2] * world.x + m[6] * world.y + m[10] * world.z + m[14]);
    }
    TestWorld world_;
};
}  // namespace

TEST_F(CameraTest, LooksFromTheEyeAlongTheViewDirection) {
    struct Case {
        Vector3 position, direction;
        float bobPhase;
    } cases[] = {
        {Vector3(0, 0, 0), Vector3(1, 0, 0), 0},
        {Vector3(-70, 3, -107), Vector3(0, 0.6f, -0.8f), 0},
        {Vector3(12, -4, 9), Vector3(-0.6f, 0, 0.8f), 0.785398f},  // bob at its top: 0.005 higher
    };
    for (const Case& c : cases) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        g_cameraPos = c.position;
        g_cameraDir = c.direction;
        g_players[0].bobPhase = c.bobPhase;
        UpdateCameraAndListener(0, 1);
        const float eyeY = c.position.y + 2.5f + 0.005f * std::sin(2 * c.bobPhase);
        const Vector3 eye = InEye(Vector3(c.position.x, eyeY, c.position.z));
        EXPECT_NEAR(eye.Length(), 0, 1e-3f);
        // The bob lifts the eye only: the view runs to the unbobbed point one unit ahead.
        const Vector3 centre(c.position.x + c.direction.x, c.position.y + 2.5f + c.direction.y,
                             c.position.z + c.direction.z);
        const Vector3 ahead = InEye(centre);
        EXPECT_NEAR(ahead.x, 0, 1e-3f);
        EXPECT_NEAR(ahead.y, 0, 1e-3f);
        EXPECT_NEAR(ahead.z, -(centre - Vector3(c.position.x, eyeY, c.position.z)).Length(), 1e-3f);
    }
    glLoadIdentity();
}

TEST_F(CameraTest, HurtFlashFadesInEveryCallWithoutAFloor) {
    Player& p = g_players[0];
    g_frameTime = 2.0f;
    p.hurtFlash = 1.0f;
    UpdateCameraAndListener(0, 0);
    UpdateCameraAndListener(0, 1);
    EXPECT_NEAR(p.hurtFlash, 0.98f, 1e-6f);
    p.hurtFlash = 0.004f;
    UpdateCameraAndListener(0, 1);
    EXPECT_NEAR(p.hurtFlash, -0.006f, 1e-6f);
    UpdateCameraAndListener(0, 1);
    EXPECT_NEAR(p.hurtFlash, -0.006f, 1e-6f);
    glLoadIdentity();
}

namespace {
// The camera with an audio device (the null backend in the tests) and silent effects to place.
class ListenerTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        setenv("ALSOFT_DRIVERS", "null", 0);
        device_ = alcOpenDevice(nullptr);
        ASSERT_NE(device_, nullptr);
        context_ = alcCreateContext(device_, nullptr);
        alcMakeContextCurrent(context_);
        for (SoundEffect* e : AtPlayer()) e->Load("no-such-sound.wav", false);
        g_monsterCrySounds[0].Load("no-such-sound.wav", false);
    }
    void TearDown() override {
        for (SoundEffect* e : AtPlayer()) e->Release();
        g_monsterCrySounds[0].Release();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
        g_gameMode = GameMode::SinglePlayer;
        glLoadIdentity();
        CameraTest::TearDown();
    }
    static std::vector<SoundEffect*> AtPlayer() {
        return {&g_footstepSound, &g_shotSound1,         &g_shotSound2, &g_shotSound3,
                &g_shotSound4,    &g_weaponChangeSound, &g_painSound,  &g_pickupSound};
    }
    static Vector3 SourcePosition(const SoundEffect& e) {
        float p[3];
        alGetSourcefv(e.source, AL_POSITION, p);
        return Vector3(p[0], p[1], p[2]);
    }
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST_F(ListenerTest, ListenerHearsFromTheCameraAndThePlayersOwnSoundsAreAtThePlayer) {
    g_gameMode = GameMode::SinglePlayer;
    g_cameraPos = Vector3(4, 5, 6);
    g_cameraDir = Vector3(0, 0.6f, -0.8f);
    g_players[0].velocity = Vector3(0, 0, 3);
    g_monsterCrySounds[0].SetPositionAndVelocity(40, 1, 2, 0, 0, 0);
    UpdateCameraAndListener(0, 0);

    float position[3], velocity[3], orientation[6];
    alGetListenerfv(AL_POSITION, position);
    alGetListenerfv(AL_VELOCITY, velocity);
    alGetListenerfv(AL_ORIENTATION, orientation);
    ExpectNear(Vector3(position[0], position[1], position[2]), Vector3(4, 5, 6));
    ExpectNear(Vector3(velocity[0], velocity[1], velocity[2]), Vector3(0, 0, 1));  // normalised
    const float expected[6] = {0, 0.6f, -0.8f, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(orientation[i], expected[i], 1e-6f) << i;
    for (SoundEffect* e : AtPlayer()) ExpectNear(SourcePosition(*e), Vector3(4, 7, 6));
    ExpectNear(SourcePosition(g_monsterCrySounds[0]), Vector3(40, 1, 2));  // a monster's stays with it

    // The second call of a frame places nothing.
    g_cameraPos = Vector3(-1, -1, -1);
    UpdateCameraAndListener(0, 1);
    alGetListenerfv(AL_POSITION, position);
    ExpectNear(Vector3(position[0], position[1], position[2]), Vector3(4, 5, 6));
    ExpectNear(SourcePosition(g_footstepSound), Vector3(4, 7, 6));
}
