#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "render/ms3d_model.h"
#include "tests/support/ms3d_fixture.h"

namespace {

std::unique_ptr<Ms3dModel> NewModel() { return std::unique_ptr<Ms3dModel>(new Ms3dModel); }

// Parses a copy of exactly `size` bytes, so that a read past the image is a heap overflow.
bool ParseCopy(Ms3dModel& model, const std::vector<uint8_t>& bytes, size_t size) {
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    std::memcpy(copy.get(), bytes.data(), size);
    return model.Parse(copy.get(), size);
}

bool ParseCopy(Ms3dModel& model, const std::vector<uint8_t>& bytes) { return ParseCopy(model, bytes, bytes.size()); }

void ExpectEmpty(const MeshModel& m) {
    EXPECT_EQ(m.vertexCount, 0);
    EXPECT_EQ(m.triangleCount, 0);
    EXPECT_EQ(m.groupCount, 0);
    EXPECT_EQ(m.materialCount, 0);
    EXPECT_EQ(m.vertices, nullptr);
    EXPECT_EQ(m.triangles, nullptr);
    EXPECT_EQ(m.groups, nullptr);
    EXPECT_EQ(m.materials, nullptr);
}

void ExpectStandard(const MeshModel& m) {
    ASSERT_EQ(m.vertexCount, 4);
    EXPECT_EQ(m.vertices[3].position[0], 0);
    EXPECT_EQ(m.vertices[3].position[1], 2);
    EXPECT_EQ(m.vertices[3].position[2], -3);
    ASSERT_EQ(m.triangleCount, 2);
    const MeshTriangle& t = m.triangles[1];
    EXPECT_EQ(t.vertexIndices[0], 0);
    EXPECT_EQ(t.vertexIndices[1], 2);
    EXPECT_EQ(t.vertexIndices[2], 3);
    EXPECT_EQ(t.normals[2][0], 1);
    EXPECT_EQ(t.normals[2][1], 2);
    EXPECT_EQ(t.normals[2][2], 1);
    EXPECT_FLOAT_EQ(t.s[1], 0.2f);
    // t is turned from the top of the picture to the bottom.
    EXPECT_EQ(t.t[0], 0.75f);
    EXPECT_EQ(t.t[1], 0.5f);
    EXPECT_EQ(t.t[2], 0.0f);
    ASSERT_EQ(m.groupCount, 2);
    EXPECT_EQ(m.groups[0].materialIndex, 0);
    ASSERT_EQ(m.groups[0].triangleCount, 1);
    EXPECT_EQ(m.groups[0].triangleIndices[0], 0);
    EXPECT_EQ(m.groups[1].materialIndex, -1);
    ASSERT_EQ(m.groups[1].triangleCount, 2);
    EXPECT_EQ(m.groups[1].triangleIndices[0], 1);
    EXPECT_EQ(m.groups[1].triangleIndices[1], 0);
    ASSERT_EQ(m.materialCount, 2);
    EXPECT_STREQ(m.materials[0].textureFile, "base/a.tga");
    EXPECT_STREQ(m.materials[1].textureFile, "");
    EXPECT_EQ(m.materials[0].glTexture, 0u);
}

TEST(Ms3dModelTest, ReadsVersionsThreeAndFourAlike) {
    for (int version : {3, 4}) {
        SCOPED_TRACE(version);
        Ms3dFixture f = Ms3dFixture::Standard();
        f.version = version;
        auto model = NewModel();
        EXPECT_TRUE(ParseCopy(*model, f.Bytes()));
        ExpectStandard(*model);
    }
}

TEST(Ms3dModelTest, RefusesOtherVersionsAndMagicLeavingTheModelAsItWas) {
    struct Case {
        const char* magic;
        int32_t version;
    } cases[] = {{"MS3D000000", 2}, {"MS3D000000", 5}, {"MS3D000000", 0}, {"MS3D000000", -1},
                 {"MS3D000000", 0x103}, {"MS3D000001", 4}, {"ms3d000000", 4}};
    auto model = NewModel();
    ASSERT_TRUE(ParseCopy(*model, Ms3dFixture::Standard().Bytes()));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.magic) + " " + std::to_string(c.version));
        Ms3dFixture f = Ms3dFixture::Standard();
        std::memcpy(f.magic, c.magic, 10);
        f.version = c.version;
        f.vertices.push_back({9, 9, 9});
        EXPECT_FALSE(ParseCopy(*model, f.Bytes()));
        ExpectStandard(*model);
    }
}

TEST(Ms3dModelTest, IndicesAboveTheSignedRangeReadUnsigned) {
    Ms3dFixture f;
    for (int i = 0; i < 40000; ++i) f.vertices.push_back({float(i), 0, 0});
    f.triangles.assign(33000, {0, 1, 2});
    f.triangles.back() = {32768, 39999, 65535 - 25536};
    f.groups = {{{32999, 0}, 0xFF}};
    auto model = NewModel();
    ASSERT_TRUE(ParseCopy(*model, f.Bytes()));
    ASSERT_EQ(model->vertexCount, 40000);
    ASSERT_EQ(model->triangleCount, 33000);
    EXPECT_EQ(model->triangles[32999].vertexIndices[0], 32768);
    EXPECT_EQ(model->triangles[32999].vertexIndices[1], 39999);
    EXPECT_EQ(model->triangles[32999].vertexIndices[2], 39999);
    EXPECT_EQ(model->vertices[39999].position[0], 39999.0f);
    EXPECT_EQ(model->groups[0].triangleIndices[0], 32999);
}

// Every cut inside the four blocks leaves the model empty, even one that held a model before.
TEST(Ms3dModelTest, EveryTruncationLeavesAnEmptyModel) {
    std::vector<uint8_t> bytes = Ms3dFixture::Standard().Bytes();
    auto model = NewModel();
    for (size_t size = 14; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(ParseCopy(*model, bytes));
        EXPECT_FALSE(ParseCopy(*model, bytes, size));
        ExpectEmpty(*model);
    }
    for (size_t size = 0; size < 14; ++size) EXPECT_FALSE(ParseCopy(*NewModel(), bytes, size)) << size;
}

TEST(Ms3dModelTest, IgnoresWhatFollowsTheMaterials) {
    Ms3dFixture f = Ms3dFixture::Standard();
    f.trailer = {0, 0, 0xC0, 0x41, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 'j', 'u', 'n', 'k'};
    auto model = NewModel();
    EXPECT_TRUE(ParseCopy(*model, f.Bytes()));
    ExpectStandard(*model);
}

TEST(Ms3dModelTest, EmptyBlocksMakeAnEmptyModel) {
    auto model = NewModel();
    EXPECT_TRUE(ParseCopy(*model, Ms3dFixture().Bytes()));
    EXPECT_EQ(model->vertexCount + model->triangleCount + model->groupCount + model->materialCount, 0);
}

TEST(Ms3dModelTest, ChecksIndicesAndTexturePaths) {
    struct Case {
        const char* what;
        void (*change)(Ms3dFixture&);
        bool parses;
    } cases[] = {
        {"last vertex", [](Ms3dFixture& f) { f.triangles[1][2] = 3; }, true},
        {"vertex past the end", [](Ms3dFixture& f) { f.triangles[1][2] = 4; }, false},
        {"vertex 65535", [](Ms3dFixture& f) { f.triangles[0][0] = 65535; }, false},
        {"last triangle", [](Ms3dFixture& f) { f.groups[0].triangles = {1}; }, true},
        {"triangle past the end", [](Ms3dFixture& f) { f.groups[1].triangles = {0, 2}; }, false},
        {"last material", [](Ms3dFixture& f) { f.groups[1].material = 1; }, true},
        {"material past the end", [](Ms3dFixture& f) { f.groups[1].material = 2; }, false},
        {"material 127", [](Ms3dFixture& f) { f.groups[0].material = 127; }, false},
        {"material without the materials", [](Ms3dFixture& f) { f.textures.clear(); }, false},
        {"path of 127 characters", [](Ms3dFixture& f) { f.textures[1] = std::string(127, 'p'); }, true},
        {"path without a NUL", [](Ms3dFixture& f) { f.textures[1] = std::string(128, 'p'); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ms3dFixture f = Ms3dFixture::Standard();
        c.change(f);
        auto model = NewModel();
        EXPECT_EQ(ParseCopy(*model, f.Bytes()), c.parses);
        if (!c.parses) ExpectEmpty(*model);
    }
}

TEST(Ms3dModelTest, LoadReadsAFileThroughTheVirtualSlot) {
    char path[] = "/tmp/ms3d_model_test_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::vector<uint8_t> bytes = Ms3dFixture::Standard().Bytes();
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    close(fd);
    std::unique_ptr<MeshModel> model(new Ms3dModel);
    EXPECT_TRUE(model->Load(path));
    ExpectStandard(*model);
    unlink(path);

    std::unique_ptr<MeshModel> missing(new Ms3dModel);
    EXPECT_FALSE(missing->Load(path));
    ExpectEmpty(*missing);
}

void ExpectFace(const MeshFace& face, const Ms3dFixture& f, int triangle) {
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(face.cornerPositions[k][c], f.vertices[f.triangles[triangle][k]][c]);
}

TEST(MeshModelTest, FaceListFollowsTheGroupsAndLeavesTheRest) {
    Ms3dFixture f = Ms3dFixture::Standard();
    f.triangles.push_back({1, 2, 3});  // in no group
    auto model = NewModel();
    ASSERT_TRUE(ParseCopy(*model, f.Bytes()));
    std::memset(model->faces, 0x7F, sizeof model->faces);
    MeshFace untouched = model->faces[3];
    model->BuildFaceList();
    EXPECT_EQ(model->faceCount, 3);
    ExpectFace(model->faces[0], f, 0);
    ExpectFace(model->faces[1], f, 1);
    ExpectFace(model->faces[2], f, 0);  // listed in both groups
    EXPECT_EQ(std::memcmp(&model->faces[3], &untouched, sizeof untouched), 0);
}

TEST(MeshModelTest, FaceListKeepsTheFirstFiveThousand) {
    Ms3dFixture f = Ms3dFixture::Standard();
    f.groups[0].triangles.assign(4000, 1);
    f.groups[1].triangles.assign(2000, 0);
    auto model = NewModel();
    ASSERT_TRUE(ParseCopy(*model, f.Bytes()));
    model->BuildFaceList();
    EXPECT_EQ(model->faceCount, kMeshFaceCapacity);
    ExpectFace(model->faces[3999], f, 1);
    ExpectFace(model->faces[4000], f, 0);
    ExpectFace(model->faces[kMeshFaceCapacity - 1], f, 0);
    EXPECT_EQ(model->groupCount, 2);
    EXPECT_EQ(model->groups[1].triangleCount, 2000);
}

TEST(MeshModelTest, FaceListOfAnEmptyModelIsEmpty) {
    auto model = NewModel();
    model->faceCount = 7;
    model->BuildFaceList();
    EXPECT_EQ(model->faceCount, 0);
}

}  // namespace
