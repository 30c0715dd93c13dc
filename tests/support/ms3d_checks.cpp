#include "tests/support/ms3d_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

const float* Corner(const MeshModel& m, const MeshTriangle& t, int k) {
    return m.vertices[t.vertexIndices[k]].position;
}

void FaceNormal(const MeshModel& m, const MeshTriangle& t, float out[3]) {
    const float *a = Corner(m, t, 0), *b = Corner(m, t, 1), *c = Corner(m, t, 2);
    float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    out[0] = u[1] * v[2] - u[2] * v[1];
    out[1] = u[2] * v[0] - u[0] * v[2];
    out[2] = u[0] * v[1] - u[1] * v[0];
}

void Bounds(const MeshModel& m, float lo[3], float hi[3]) {
    for (int c = 0; c < 3; ++c) {
        lo[c] = 1e9f;
        hi[c] = -1e9f;
    }
    for (int i = 0; i < m.vertexCount; ++i)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], m.vertices[i].position[c]);
            hi[c] = std::max(hi[c], m.vertices[i].position[c]);
        }
}

void ExpectWellFormed(const MeshModel& m) {
    ASSERT_GT(m.triangleCount, 0);
    std::vector<int> listed(m.triangleCount, 0);
    for (int g = 0; g < m.groupCount; ++g)
        for (int i = 0; i < m.groups[g].triangleCount; ++i) ++listed[m.groups[g].triangleIndices[i]];
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), m.triangleCount);
    for (int i = 0; i < m.triangleCount; ++i) {
        const MeshTriangle& t = m.triangles[i];
        float f[3];
        FaceNormal(m, t, f);
        float area2 = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
        EXPECT_GT(area2, 1e-5f) << "triangle " << i;
        for (int k = 0; k < 3; ++k) {
            const float* n = t.normals[k];
            EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-4f) << "triangle " << i;
            EXPECT_GT(n[0] * f[0] + n[1] * f[1] + n[2] * f[2], 0.0f) << "triangle " << i << " corner " << k;
        }
    }
}
