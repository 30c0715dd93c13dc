// The baker's object models read back by the game's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/ms3d_model.h"
#include "tests/support/ms3d_checks.h"

namespace {

std::unique_ptr<Ms3dModel> LoadBaked(const std::string& name) {
    std::unique_ptr<Ms3dModel> model(new Ms3dModel);
    EXPECT_TRUE(model->Load((std::string(MORVALEN_GAME_DIR) + "/base/" + name).c_str())) << name;
    return model;
}

TEST(BakedMs3dTest, HitboxIsAClosedUprightBodyWithoutMaterial) {
    auto m = LoadBaked("monsters/hitboxes.ms3d");
    ExpectWellFormed(*m);
    ASSERT_EQ(m->groupCount, 1);
    EXPECT_LT(m->groups[0].materialIndex, 0);
    EXPECT_EQ(m->materialCount, 0);

    float lo[3], hi[3];
    Bounds(*m, lo, hi);
    EXPECT_NEAR(lo[1], -1.5f, 1e-3f);
    EXPECT_NEAR(hi[1], 2.7f, 1e-3f);
    for (int c : {0, 2}) {
        EXPECT_GE(lo[c], -0.9f - 1e-3f);
        EXPECT_LE(hi[c], 0.9f + 1e-3f);
        EXPECT_LT(lo[c], -0.5f);
        EXPECT_GT(hi[c], 0.5f);
    }

    // Closed: every edge is walked once each way.
    std::map<std::pair<int, int>, int> edges;
    for (int i = 0; i < m->triangleCount; ++i)
        for (int k = 0; k < 3; ++k) ++edges[{m->triangles[i].vertexIndices[k], m->triangles[i].vertexIndices[(k + 1) % 3]}];
    for (const auto& e : edges) {
        EXPECT_EQ(e.second, 1);
        EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u) << e.first.first << "-" << e.first.second;
    }

    // Normals point away from the body's vertical axis.
    for (int i = 0; i < m->triangleCount; ++i)
        for (int k = 0; k < 3; ++k) {
            const float* p = Corner(*m, m->triangles[i], k);
            const float* n = m->triangles[i].normals[k];
            float axisY = std::max(-0.6f, std::min(1.8f, p[1]));
            EXPECT_GT(n[0] * p[0] + n[1] * (p[1] - axisY) + n[2] * p[2], 0.0f);
        }
}

TEST(BakedMs3dTest, PrizesAreCentredTexturedAndUpright) {
    struct Prize {
        const char* file;
        const char* texture;
    } prizes[] = {{"objects/1.ms3d", "base/textures/objects/health.bmp"},
                  {"objects/2.ms3d", "base/textures/objects/health.bmp"},
                  {"objects/3.ms3d", "base/textures/objects/health.bmp"},
                  {"objects/4.ms3d", "base/textures/objects/ammo.bmp"}};
    float size[4];
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(prizes[p].file);
        auto m = LoadBaked(prizes[p].file);
        ExpectWellFormed(*m);
        for (int g = 0; g < m->groupCount; ++g) {
            ASSERT_GE(m->groups[g].materialIndex, 0);
            EXPECT_STREQ(m->materials[m->groups[g].materialIndex].textureFile, prizes[p].texture);
        }
        float lo[3], hi[3];
        Bounds(*m, lo, hi);
        size[p] = 0;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(lo[c] + hi[c], 0.0f, 0.02f) << "axis " << c;
            size[p] = std::max(size[p], hi[c] - lo[c]);
        }
        EXPECT_GE(size[p], 1.0f - 1e-3f);
        EXPECT_LE(size[p], 1.5f + 1e-3f);

        // On the upright faces the picture stands upright: higher corners sample higher rows, t counting
        // from the bottom once read.
        for (int i = 0; i < m->triangleCount; ++i) {
            const MeshTriangle& t = m->triangles[i];
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(t.s[k], 0.0f);
                EXPECT_LE(t.s[k], 1.0f);
                EXPECT_GE(t.t[k], 0.0f);
                EXPECT_LE(t.t[k], 1.0f);
            }
            if (std::fabs(t.normals[0][1]) > 0.1f) continue;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    float dy = Corner(*m, t, a)[1] - Corner(*m, t, b)[1];
                    if (dy > 1e-4f) {
                        EXPECT_GT(t.t[a], t.t[b]) << "triangle " << i;
                    }
                }
        }
    }
    // +25, +10 and +15 health: three sizes of the same case.
    EXPECT_GT(size[0], size[2]);
    EXPECT_GT(size[2], size[1]);
}

}  // namespace
