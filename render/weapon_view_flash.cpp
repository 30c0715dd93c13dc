// The flash at the gun's muzzle: a quad in eye space, bright at the shot and gone after 75 ms.
#include <GL/gl.h>

#include <cmath>

#include "render/textures.h"
#include "render/weapon_view.h"

namespace {
struct Flash {
    float size;  // the quad is 0.4 x size across
    float x, y, z;
};
// The muzzle tips of the four guns in eye space, with the view model's shifts.
const Flash kFlashes[kGunCount] = {
    {1.0f, 0.361f, -0.252f, -1.811f},
    {2.0f, 0.285f, -0.102f, -2.096f},
    {3.0f, 0.523f, -0.132f, -2.13f},
    {2.5f, 0.370f, -0.154f, -2.625f},
};
}  // namespace

void DrawMuzzleFlash(const GunView& gun) {
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha falls to 0 at 75 ms; the negative values after that clamp to 0.
    glColor4f(1, 1, 1, InRecoilWindow(gun) ? float(std::cos(20.943 * double(gun.fireTimer))) : 0.0f);
    glBindTexture(GL_TEXTURE_2D, g_tgaTextures[TgaSlot::MuzzleFlash].glName);

    if (gun.weapon >= 0 && gun.weapon < kGunCount) {
        const Flash& f = kFlashes[gun.weapon];
        // The flash follows the walk bob, not the raise or the kick.
        const float x = float(std::cos(double(gun.bobPhase)) * 0.05 + double(f.x));
        const float y = float(std::sin(2.0 * double(gun.bobPhase)) * 0.02 + double(f.y));
        const float h = 0.2f * f.size;
        glTranslatef(x, y, f.z);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex3f(-h, -h, 0);
        glTexCoord2f(1, 0);
        glVertex3f(h, -h, 0);
        glTexCoord2f(1, 1);
        glVertex3f(h, h, 0);
        glTexCoord2f(0, 1);
        glVertex3f(-h, h, 0);
        glEnd();
        glTranslatef(-x, -y, -f.z);
    }

    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}
