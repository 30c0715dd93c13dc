#include "render/billboard.h"

#include <GL/gl.h>

#include <cmath>

bool BillboardCorners(Vec3d viewer, Vec3d centre, Vec3d scale, Vec3d corners[4]) {
    const Vec3d look = Vec3dNormalize(Vec3dSubtract(viewer, centre));
    if (std::isnan(look.x) || std::isnan(look.y) || std::isnan(look.z)) return false;
    const Vec3d right = Vec3dCross(look, {1, 1, 1});
    const Vec3d up = Vec3dCross(look, right);
    const Vec3d r = {scale.x * right.x, scale.y * right.y, scale.z * right.z};
    const Vec3d u = {scale.x * up.x, scale.y * up.y, scale.z * up.z};
    corners[0] = {centre.x + r.x, centre.y + r.y, centre.z + r.z};
    corners[1] = {centre.x - u.x, centre.y - u.y, centre.z - u.z};
    corners[2] = {centre.x - r.x, centre.y - r.y, centre.z - r.z};
    corners[3] = {centre.x + u.x, centre.y + u.y, centre.z + u.z};
    return true;
}

void DrawBillboard(float viewerX, float viewerY, float viewerZ, float centreX, float centreY, float centreZ,
                   float sx, float sy, float sz) {
    Vec3d corners[4];
    if (!BillboardCorners({viewerX, viewerY, viewerZ}, {centreX, centreY, centreZ}, {sx, sy, sz}, corners)) return;
    static const double kTexCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2d(kTexCoords[i][0], kTexCoords[i][1]);
        glVertex3d(corners[i].x, corners[i].y, corners[i].z);
    }
    glEnd();
}
