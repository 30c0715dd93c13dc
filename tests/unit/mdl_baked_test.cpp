// The baked monsters and weapons read back by the game's reader: counts, sequences, skins,
// families, where the figures stand and how the guns sit in the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "render/mdl_format.h"
#include "render/mdl_model.h"

namespace {

struct Baked {
    MdlModel model = {};
    std::string error;
    explicit Baked(const std::string& name) {
        std::string path = std::string(MORVALEN_GAME_DIR) + "/" + name;
        EXPECT_TRUE(model.Parse(path.c_str(), &error)) << error;
    }
    ~Baked() { model.Release(); }
    int Count(int field) const { return MdlI32(model.mainImage + field); }
    const uint8_t* Sequence(int i) const {
        return model.mainImage + Count(kMdlSequenceOffset) + i * kMdlSequenceSize;
    }
    int Frames(int i) const { return MdlI32(Sequence(i) + kMdlSequenceFrames); }
    float Fps(int i) const { return MdlF32(Sequence(i) + kMdlSequenceFps); }
    float Seconds(int i) const { return (Frames(i) - 1) / Fps(i); }
    int Vertices() const { return MdlI32(model.currentSubModel + kMdlSubModelVertexCount); }
    // Poses one frame and moves the first body part's vertices.
    void Pose(int sequence, float frame) {
        model.SelectSequence(sequence);
        model.frame = frame;
        model.BuildBoneMatrices();
        model.SelectSubModel(0);
        model.TransformSubModel();
    }
    void Bounds(float lo[3], float hi[3]) const {
        for (int i = 0; i < 3; ++i) lo[i] = 1e9f, hi[i] = -1e9f;
        for (int v = 0; v < Vertices(); ++v)
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::fmin(lo[i], g_mdlTransformedVertices[v][i]);
                hi[i] = std::fmax(hi[i], g_mdlTransformedVertices[v][i]);
            }
    }
    // Share of the posed triangles whose winding is clockwise seen from the side their normals face.
    double ClockwiseShare() const {
        const uint8_t* sm = model.currentSubModel;
        const uint8_t* mesh = model.mainImage + MdlI32(sm + kMdlSubModelMeshOffset);
        int good = 0, all = 0;
        for (int m = 0; m < MdlI32(sm + kMdlSubModelMeshCount); ++m, mesh += kMdlMeshSize) {
            const uint8_t* c = model.mainImage + MdlI32(mesh + kMdlMeshCommands);
            for (int n; (n = MdlI16(c)) != 0;) {
                int count = std::abs(n);
                c += 2;
                for (int i = 2; i < count; ++i) {
                    int idx[3] = {n < 0 ? 0 : i - 2, i - 1, i};
                    if (n > 0 && i % 2 == 1) std::swap(idx[0], idx[1]);  // odd strip triangles flip back
                    const float* p[3];
                    float normal[3] = {0, 0, 0};
                    for (int k = 0; k < 3; ++k) {
                        const uint8_t* corner = c + 8 * idx[k];
                        p[k] = g_mdlTransformedVertices[MdlI16(corner)];
                        for (int a = 0; a < 3; ++a) normal[a] += g_mdlTransformedNormals[MdlI16(corner + 2)][a];
                    }
                    float u[3], v[3];
                    for (int a = 0; a < 3; ++a) u[a] = p[1][a] - p[0][a], v[a] = p[2][a] - p[0][a];
                    float w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
                    float area = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
                    if (area < 1e-7f) continue;
                    ++all;
                    good += w[0] * normal[0] + w[1] * normal[1] + w[2] * normal[2] < 0;
                }
                c += 8 * count;
            }
        }
        return all ? double(good) / all : 0;
    }
};

bool PowerOfTwoUpTo256(int v) { return v > 0 && v <= 256 && (v & (v - 1)) == 0; }

TEST(MdlBaked, MonstersHaveTheirSequencesFamiliesAndShape) {
    const int requested[8] = {0, 0, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Baked b("base/monsters/monster" + std::to_string(i) + ".mdl");
        ASSERT_NE(b.model.mainImage, nullptr);
        EXPECT_LE(b.Count(kMdlBoneCount), kMdlMaxBones);
        EXPECT_GE(b.Count(kMdlSequenceCount), 22);
        EXPECT_EQ(b.Count(kMdlGroupCount), 1);

        // Skins: six families in the companion file, none in the main file.
        EXPECT_EQ(b.Count(kMdlTextureCount), 0);
        EXPECT_EQ(b.Count(kMdlSkinFamilyCount), 0);
        const uint8_t* t = b.model.textureImage;
        ASSERT_NE(t, b.model.mainImage);
        EXPECT_EQ(MdlI32(t + kMdlSkinFamilyCount), 6);
        for (int k = 0; k < MdlI32(t + kMdlTextureCount); ++k) {
            const uint8_t* r = t + MdlI32(t + kMdlTextureOffset) + k * kMdlTextureSize;
            EXPECT_TRUE(PowerOfTwoUpTo256(MdlI32(r + kMdlTextureWidth)));
            EXPECT_TRUE(PowerOfTwoUpTo256(MdlI32(r + kMdlTextureHeight)));
        }
        b.model.SelectSkinFamily(requested[i]);
        EXPECT_EQ(b.model.SkinRowIndex(), requested[i]);

        // Standing: 3.5 to 4 units tall, soles at 0.11, round the axis at x = +1, hands reaching forward.
        float lo[3], hi[3];
        b.Pose(0, 0);
        b.Bounds(lo, hi);
        EXPECT_NEAR(lo[2], 0.11f, 0.005f);
        EXPECT_GE(hi[2] - lo[2], 3.5f);
        EXPECT_LE(hi[2] - lo[2], 4.0f);
        EXPECT_NEAR((lo[1] + hi[1]) / 2, 0, 0.15f);
        EXPECT_GT(hi[0], 1.6f);
        EXPECT_LT(lo[0], 1.0f);
        EXPECT_GT(b.ClockwiseShare(), 0.99);

        // The walk loops and keeps its feet on the floor.
        EXPECT_GT(b.Frames(3), 2);
        b.Pose(3, 0);
        BoneMatrix first[kMdlMaxBones];
        std::memcpy(first, g_mdlBoneTransforms, sizeof first);
        for (float f = 0; f < b.Frames(3) - 1; f += 1.5f) {
            b.Pose(3, f);
            b.Bounds(lo, hi);
            EXPECT_NEAR(lo[2], 0.11f, 0.01f) << f;
        }
        b.Pose(3, float(b.Frames(3) - 1));
        for (int bone = 0; bone < b.Count(kMdlBoneCount); ++bone)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) EXPECT_NEAR(g_mdlBoneTransforms[bone][r][c], first[bone][r][c], 1e-4f);

        // Both deaths take 3 s or less and end lying on the floor.
        for (int death : {19, 21}) {
            EXPECT_LE(b.Seconds(death), 3.0f);
            b.Pose(death, float(b.Frames(death) - 1));
            b.Bounds(lo, hi);
            EXPECT_NEAR(lo[2], 0.11f, 0.01f) << death;
            EXPECT_LT(hi[2], 1.4f) << death;
            EXPECT_GT(hi[0] - lo[0], 2.5f) << death;
        }
    }
}

TEST(MdlBaked, WeaponsSitInTheViewWithTheirMuzzlesWhereTheFlashGoes) {
    const float muzzles[4][3] = {
        {1.511f, -0.461f, -0.252f}, {2.096f, -0.385f, -0.102f}, {2.13f, -0.623f, -0.132f}, {2.625f, -0.47f, -0.154f}};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        Baked b("base/weapon/" + std::to_string(w + 1) + ".mdl");
        ASSERT_NE(b.model.mainImage, nullptr);
        EXPECT_GE(b.Count(kMdlSequenceCount), 4);
        EXPECT_GT(b.Count(kMdlTextureCount), 0);

        // At rest the barrel ends at the muzzle tip, at the front of the gun; nothing comes nearer
        // the eye than 0.1.
        b.Pose(0, 0);
        float lo[3], hi[3];
        b.Bounds(lo, hi);
        EXPECT_GT(lo[0], 0.1f);
        float nearest = 1e9f;
        for (int v = 0; v < b.Vertices(); ++v) {
            float d = 0;
            for (int i = 0; i < 3; ++i) d += std::pow(g_mdlTransformedVertices[v][i] - muzzles[w][i], 2.0f);
            nearest = std::fmin(nearest, std::sqrt(d));
        }
        EXPECT_LT(nearest, 0.002f);
        EXPECT_GT(muzzles[w][0], hi[0] - 0.05f);
        EXPECT_GT(b.ClockwiseShare(), 0.99);

        // The muzzle lies inside a 70-degree view of a 4:3 screen.
        EXPECT_LT(std::fabs(muzzles[w][2]) / muzzles[w][0], std::tan(35 * M_PI / 180));

        if (w == 0 || w == 2) {
            EXPECT_GE(b.Seconds(1), w == 0 ? 1.05f : 0.96f);
        }
        if (w == 1 || w == 3) {
            EXPECT_NEAR(b.Seconds(3), w == 1 ? 0.09f : 0.063f, 0.002f);
            EXPECT_GE(b.Fps(3), 60);
            EXPECT_LE(b.Fps(3), 100);
        }
    }
}

}  // namespace
