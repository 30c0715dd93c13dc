#pragma once
#include "math/vector3.h"

// Where a shot finds a hitbox: raised 0.3 above the body's centre and turned by -yawDeg degrees about
// the vertical, as sixteen column-major floats (the layout GL reads back for its modelview matrix).
void HitboxMatrix(const Vector3& bodyPosition, float yawDeg, float matrix[16]);
