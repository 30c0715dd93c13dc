#include "render/weapon_view.h"

#include <GL/gl.h>

#include <cmath>

#include "render/mdl_model.h"
#include "state/frame_state.h"

namespace {
// Model seconds of each gun's animation per hundredth of a second.
const float kAnimationRates[kGunCount] = {0.015f, 0.009f, 0.0077f, 0.009f};
// The pistol sits further from the eye than the other three.
const float kPistolShift = -0.3f;

struct SwayOffset {
    float x, y, z;
};

SwayOffset GunSway(const GunView& gun, float recoilPhase) {
    const double bob = gun.bobPhase, kick = std::sin(double(recoilPhase));
    return {float(std::cos(bob) * 0.05 - 0.1),
            float(std::sin(2 * bob) * 0.02 + 1.8 * double(gun.raiseOffset) + kick * 0.02), float(kick * 0.05)};
}
}  // namespace

bool InRecoilWindow(const GunView& gun) {
    return gun.weaponRaise >= 1.0f && gun.fireTimer > 0 && gun.fireTimer <= 0.15f;
}

void DrawWeaponViewModel(const GunView& gun, float* recoilPhase, MdlModel models[kGunCount]) {
    // The phase runs from 0 to about pi over the window.
    if (InRecoilWindow(gun)) *recoilPhase = 20.943f * gun.fireTimer;
    const int w = gun.shownWeapon;
    if (w < 0 || w >= kGunCount) return;

    const SwayOffset sway = GunSway(gun, *recoilPhase);
    glTranslatef(sway.x, sway.y, sway.z);
    if (w == 0) glTranslatef(0, 0, kPistolShift);
    // Model space (+x forward, +y left, +z up) into eye space.
    glRotatef(-89, 1, 0, 0);
    glRotatef(89, 0, 0, 1);
    models[w].StepAnimation(kAnimationRates[w] * g_frameTime, true);
    models[w].Draw();
    glRotatef(-89, 0, 0, 1);
    glRotatef(89, 1, 0, 0);
    if (w == 0) glTranslatef(0, 0, -kPistolShift);
    glTranslatef(-sway.x, -sway.y, -sway.z);
}
