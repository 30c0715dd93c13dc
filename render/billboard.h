#pragma once
// A textured quad around a centre, turned to face a viewer point: the effect particles face the eye,
// the marks and pools face their own tip and so lie flat on the wall or floor.
#include "render/vec3d.h"

// The corners in drawing order, for texture coordinates (0, 0), (1, 0), (1, 1), (0, 1). The side
// vectors are not normalised, so the extent changes with the direction of view. False when the corners
// are not numbers (a viewer at the centre itself); then nothing is drawn.
bool BillboardCorners(Vec3d viewer, Vec3d centre, Vec3d scale, Vec3d corners[4]);

// One GL_QUADS quad; the caller has bound the texture and set the colour.
void DrawBillboard(float viewerX, float viewerY, float viewerZ, float centreX, float centreY, float centreZ,
                   float sx, float sy, float sz);
