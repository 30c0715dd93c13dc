#include "render/monster_drawing.h"

#include <GL/gl.h>

#include "math/heading.h"
#include "render/lights.h"
#include "render/mdl_model.h"
#include "state/frame_state.h"

float g_monsterDisplayYaw[kMonsterFigureCount];

float TurnDisplayedHeading(float heading, float target, float dt) {
    // Within half a turn of the target first, then one step toward it; coming from below, a step past
    // the target is taken back.
    if (heading + 180 < target) heading += 360;
    if (heading - 180 > target) heading -= 360;
    if (target > heading) heading += 1.0f * dt;
    if (target < heading) heading -= 1.0f * dt;
    return heading;
}

void ApplyMonsterTransform(const Vector3& position, float heading, float health, float deathTimer) {
    glTranslatef(position.x, position.y + 0.9f, position.z);
    glTranslatef(0, -2.26f, 0);
    // A corpse sinks at 1 unit per second once its timer (half speed) has passed 3.5.
    if (health <= 0 && deathTimer > 3.5f) glTranslatef(0, 2 * (3.5f - deathTimer), 0);
    glRotatef(-heading - 90, 0, 1, 0);
    glRotatef(-89, 1, 0, 0);  // the model stands on z
    glTranslatef(-1, 0, 0);   // its vertical axis is at x = +1
}

void DrawMonsters(const MonsterFigure figures[kMonsterFigureCount], MdlModel models[kMonsterFigureCount]) {
    static const float kAmbient[4] = {0.35f, 0.35f, 0.35f, 1}, kDiffuse[4] = {1, 1, 1, 1},
                       kBlack[4] = {0, 0, 0, 1};
    const float dt = g_frameTime;
    for (int i = 0; i < kMonsterFigureCount; ++i) {
        const MonsterFigure& f = figures[i];
        if (!f.hasBody) continue;
        Vector3 velocity = f.velocity;
        velocity.Normalize();
        const float target = float(HeadingDelta(velocity, Vector3(0, 0, 1)) * 57.29578);
        const float heading = g_monsterDisplayYaw[i] = TurnDisplayedHeading(g_monsterDisplayYaw[i], target, dt);
        const bool dead = f.health <= 0;
        if (dead) *f.deathTimer += 0.005f * dt;

        glFrontFace(GL_CCW);
        glCullFace(GL_FRONT);
        glEnable(GL_CULL_FACE);
        glEnable(GL_NORMALIZE);
        // The lights move into the model's space by the model matrix alone, without the camera.
        glPushMatrix();
        glLoadIdentity();
        ApplyMonsterTransform(f.position, heading, f.health, *f.deathTimer);
        glGetFloatv(GL_MODELVIEW_MATRIX, g_inverseModelview);
        TransformLightsToObjectSpace();
        glPopMatrix();

        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        ApplyMonsterTransform(f.position, heading, f.health, *f.deathTimer);
        glMaterialfv(GL_FRONT, GL_AMBIENT, kAmbient);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kDiffuse);
        glMaterialfv(GL_FRONT, GL_SPECULAR, kBlack);
        glMaterialfv(GL_FRONT, GL_EMISSION, kBlack);
        glMaterialf(GL_FRONT, GL_SHININESS, 0);
        UploadMaterialUniforms();
        UploadLightUniforms();
        // A death sequence stops on its last frame.
        models[i].StepAnimation(0.01f * dt, !dead);
        models[i].Draw();
        glPopMatrix();
        glCullFace(GL_BACK);
        glDisable(GL_CULL_FACE);
    }
    // The same state when no slot was drawn (a LAN game).
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
}
