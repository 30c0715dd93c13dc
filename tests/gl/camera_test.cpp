// The view from player 0's eye, and the fading of its hurt flash.
#include <GL/gl.h>

#include <cmath>

#include "shell/frame.h"
#include "tests/gl/gl_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/camera.h"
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
