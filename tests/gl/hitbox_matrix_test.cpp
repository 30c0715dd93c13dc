// The shot code places hitboxes with a matrix of its own; GL's matrix stack must agree with it.
#include <GL/gl.h>

#include "math/vector3.h"
#include "tests/support/gl_fixture.h"
#include "world/hitbox_placement.h"

namespace {
class HitboxMatrixTest : public GlTest {};
}  // namespace

TEST_F(HitboxMatrixTest, AgreesWithTranslateThenRotateOnTheModelview) {
    struct Case {
        Vector3 p;
        float yaw;
    } cases[] = {
        {Vector3(0, 0, 0), 0},          {Vector3(10, -3, 7), 90},     {Vector3(-42.5f, 1.25f, 300), -135.7f},
        {Vector3(1000, 0, -1000), 180}, {Vector3(3, 4, 5), 359.9f},   {Vector3(-7, 2, 0.5f), 57.325f},
    };
    glMatrixMode(GL_MODELVIEW);
    for (const Case& c : cases) {
        glLoadIdentity();
        glTranslatef(c.p.x, c.p.y + 0.3f, c.p.z);
        glRotatef(-c.yaw, 0, 1, 0);
        float fromGl[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, fromGl);
        float fromCode[16];
        HitboxMatrix(c.p, c.yaw, fromCode);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(fromCode[i], fromGl[i], 1e-4f) << "yaw " << c.yaw << " element " << i;
    }
    glLoadIdentity();
}
