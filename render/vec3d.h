#pragma once
// Three doubles, for the camera-facing quads of the halos and the effects (passed by value).
struct Vec3d {
    double x, y, z;
};

Vec3d Vec3dSubtract(Vec3d a, Vec3d b);
double Vec3dLength(Vec3d v);
// v divided by its length; a zero vector gives NaNs, so callers skip a quad seen from its own centre.
Vec3d Vec3dNormalize(Vec3d v);
Vec3d Vec3dCross(Vec3d a, Vec3d b);
