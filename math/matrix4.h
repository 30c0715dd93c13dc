#pragma once
#include "math/vec3.h"

// 4x4 matrix, column-major like GL: element m[column * 4 + row].
struct Matrix4 {
    float m[16];

    Matrix4() { SetIdentity(); }
    void SetIdentity();
    Vec3 TransformPoint(float x, float y, float z) const;
    Vec3 TransformDirection(float x, float y, float z) const;
};
static_assert(sizeof(Matrix4) == 64, "Matrix4 is 64 bytes");
