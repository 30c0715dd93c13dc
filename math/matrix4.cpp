#include "math/matrix4.h"

void Matrix4::SetIdentity() {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

Vec3 Matrix4::TransformPoint(float x, float y, float z) const {
    return Vec3(x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                x * m[2] + y * m[6] + z * m[10] + m[14]);
}

Vec3 Matrix4::TransformDirection(float x, float y, float z) const {
    return Vec3(x * m[0] + y * m[4] + z * m[8], x * m[1] + y * m[5] + z * m[9], x * m[2] + y * m[6] + z * m[10]);
}
