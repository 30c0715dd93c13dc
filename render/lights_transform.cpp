// Moving the light slots and the camera into the object space of the next drawing.
#include <cmath>
#include <utility>

#include "math/matrix4.h"
#include "render/lights.h"
#include "state/camera_state.h"

// Gauss-Jordan elimination in double with row exchanges: the matrix of a monster turned a quarter round
// has a (nearly) zero diagonal entry, and dividing by it would throw the lights tens of units off.
void InvertMatrixToGlobal(const float m[16]) {
    double a[4][4], inverse[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[r * 4 + c];
            inverse[r][c] = r == c ? 1.0 : 0.0;
        }
    for (int i = 0; i < 4; ++i) {
        int pivot = i;
        for (int r = i + 1; r < 4; ++r)
            if (std::fabs(a[r][i]) > std::fabs(a[pivot][i])) pivot = r;
        std::swap(a[i], a[pivot]);
        std::swap(inverse[i], inverse[pivot]);
        const double divisor = a[i][i];
        for (int c = 0; c < 4; ++c) {
            a[i][c] /= divisor;
            inverse[i][c] /= divisor;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == i) continue;
            const double factor = a[r][i];
            for (int c = 0; c < 4; ++c) {
                a[r][c] -= factor * a[i][c];
                inverse[r][c] -= factor * inverse[i][c];
            }
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) g_inverseModelview[r * 4 + c] = float(inverse[r][c]);
}

void TransformLightsToObjectSpace() {
    InvertMatrixToGlobal(g_inverseModelview);
    Matrix4 toObject;
    for (int i = 0; i < 16; ++i) toObject.m[i] = g_inverseModelview[i];
    auto store = [](const Vec3& v, float out[3]) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    };
    for (int k = 0; k < kLightSlotCount; ++k) {
        const float* p = g_lightSlotPositions[k];
        store(toObject.TransformPoint(p[0], p[1], p[2]), g_transformedLights.positions[k]);
    }
    for (int k = 0; k < kSpotSlotCount; ++k) {
        const float* d = g_lightSlotDirections[k];
        store(toObject.TransformDirection(d[0], d[1], d[2]), g_transformedLights.directions[k]);
    }
    store(toObject.TransformPoint(g_cameraPos.x, g_cameraPos.y, g_cameraPos.z), g_transformedLights.eye);
}
