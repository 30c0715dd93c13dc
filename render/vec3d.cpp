#include "render/vec3d.h"

#include <cmath>

Vec3d Vec3dSubtract(Vec3d a, Vec3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

double Vec3dLength(Vec3d v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3d Vec3dNormalize(Vec3d v) {
    const double length = Vec3dLength(v);
    return {v.x / length, v.y / length, v.z / length};
}

Vec3d Vec3dCross(Vec3d a, Vec3d b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
