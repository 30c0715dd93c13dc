#include "math/bone.h"

#include <cmath>

bool ApproxEqual3(const float a[3], const float b[3]) {
    const double threshold = double(0.001f);
    for (int i = 0; i < 3; ++i) {
        double diff = std::fabs(double(a[i]) - double(b[i]));
        if (diff > threshold) return false;  // NaN compares false and so counts as equal
    }
    return true;
}

void EulerToQuaternion(const float angles[3], Quaternion out) {
    float hx = angles[0] * 0.5f, hy = angles[1] * 0.5f, hz = angles[2] * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    out[0] = sx * cy * cz - cx * sy * sz;
    out[1] = cx * sy * cz + sx * cy * sz;
    out[2] = cx * cy * sz - sx * sy * cz;
    out[3] = cx * cy * cz + sx * sy * sz;
}

void SlerpQuaternions(const Quaternion p, Quaternion q, float t, Quaternion out) {
    float a = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        a += (p[i] - q[i]) * (p[i] - q[i]);
        b += (p[i] + q[i]) * (p[i] + q[i]);
    }
    if (a > b)
        for (int i = 0; i < 4; ++i) q[i] = -q[i];

    float d = p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3];
    float wp, wq;
    if (1.0f - d > 1e-8f) {
        float omega = std::acos(d);
        float s = std::sin(omega);
        wp = std::sin((1.0f - t) * omega) / s;
        wq = std::sin(t * omega) / s;
    } else {
        wp = 1.0f - t;
        wq = t;
    }
    for (int i = 0; i < 4; ++i) out[i] = wp * p[i] + wq * q[i];
}

void BoneMatrixFromQuaternion(const Quaternion q, BoneMatrix m) {
    float x = q[0], y = q[1], z = q[2], w = q[3];
    m[0][0] = 1 - 2 * y * y - 2 * z * z;
    m[0][1] = 2 * x * y - 2 * w * z;
    m[0][2] = 2 * x * z + 2 * w * y;
    m[1][0] = 2 * x * y + 2 * w * z;
    m[1][1] = 1 - 2 * x * x - 2 * z * z;
    m[1][2] = 2 * y * z - 2 * w * x;
    m[2][0] = 2 * x * z - 2 * w * y;
    m[2][1] = 2 * y * z + 2 * w * x;
    m[2][2] = 1 - 2 * x * x - 2 * y * y;
}

void MultiplyBoneMatrices(const BoneMatrix a, const BoneMatrix b, BoneMatrix out) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        out[i][3] = a[i][0] * b[0][3] + a[i][1] * b[1][3] + a[i][2] * b[2][3] + a[i][3];
    }
}

void TransformByBoneMatrix(const float v[3], const BoneMatrix m, float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = v[0] * m[i][0] + v[1] * m[i][1] + v[2] * m[i][2] + m[i][3];
}

void RotateByBoneMatrix(const float v[3], const BoneMatrix m, float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = v[0] * m[i][0] + v[1] * m[i][1] + v[2] * m[i][2];
}
