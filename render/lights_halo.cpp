// The camera-facing quad of a light's halo.
#include <GL/gl.h>

#include <algorithm>

#include "render/lights.h"
#include "render/vec3d.h"

void DrawHaloBillboard(float viewerX, float viewerY, float viewerZ, float centreX, float centreY, float centreZ,
                       float size) {
    const Vec3d centre{centreX, centreY, centreZ};
    const Vec3d toViewer = Vec3dSubtract(Vec3d{viewerX, viewerY, viewerZ}, centre);
    if (Vec3dLength(toViewer) == 0) return;  // seen from its own centre it has no facing
    const Vec3d look = Vec3dNormalize(toViewer);
    // Not normalised: seen along z the quad collapses to its centre.
    const Vec3d right = Vec3dCross(look, Vec3d{0, 0, 1});
    const Vec3d up = Vec3dCross(look, right);
    const double s = std::max(double(size), 0.2) * 5;
    auto corner = [&](Vec3d v, double scale) {
        glVertex3d(centre.x + v.x * scale, centre.y + v.y * scale, centre.z + v.z * scale);
    };
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    corner(right, s);
    glTexCoord2f(1, 0);
    corner(up, -s);
    glTexCoord2f(1, 1);
    corner(right, -s);
    glTexCoord2f(0, 1);
    corner(up, s);
    glEnd();
}
