// Loading hand-made skeletal model files: companion and group files, selection, skins, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

#include "render/mdl_format.h"
#include "render/mdl_model.h"
#include "tests/support/mdl_fixture.h"
#include "tests/support/temp_dir.h"

namespace {


struct Loaded {
    MdlModel model = {};
    std::string error;
    bool ok = false;
    Loaded() = default;
    Loaded(const Loaded&) = delete;
    ~Loaded() { model.Release(); }
    void Parse(const std::string& path) { ok = model.Parse(path.c_str(), &error); }
};

TEST(MdlFile, OwnSkinsNeedNoCompanionFile) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    Loaded m;
    m.Parse(BuildMdlFixture(MdlFixtureRecipe()).WriteTo(dir, "m"));
    ASSERT_TRUE(m.ok) << m.error;
    EXPECT_EQ(m.model.textureImage, m.model.mainImage);
}

TEST(MdlFile, TextureCountZeroReadsTheCompanionNamedWithT) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.ownSkins = false;
    MdlFixture f = BuildMdlFixture(recipe);
    std::string path = f.WriteTo(dir, "monster0");
    Loaded m;
    m.Parse(path);
    ASSERT_TRUE(m.ok) << m.error;
    EXPECT_NE(m.model.textureImage, m.model.mainImage);
    EXPECT_EQ(MdlI32(m.model.textureImage + kMdlTextureCount), 1);

    ASSERT_EQ(unlink((dir + "/monster0T.mdl").c_str()), 0);
    Loaded missing;
    missing.Parse(path);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "Unable to open " + dir + "/monster0T.mdl");
    EXPECT_EQ(missing.model.mainImage, nullptr);
}

TEST(MdlFile, ThreeGroupsOpenExactlyTheFiles01And02) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.groupCount = 3;
    recipe.sequences.resize(3);
    recipe.sequences[1].group = 1;
    recipe.sequences[1].channels[{0, 1}] = {MdlRun(1, 1), 7};
    recipe.sequences[2].group = 2;
    MdlFixture f = BuildMdlFixture(recipe);
    std::string path = f.WriteTo(dir, "1");
    Loaded m;
    m.Parse(path);
    ASSERT_TRUE(m.ok) << m.error;
    EXPECT_EQ(m.model.groupImages[0], nullptr);
    EXPECT_NE(m.model.groupImages[1], nullptr);
    EXPECT_NE(m.model.groupImages[2], nullptr);
    EXPECT_EQ(m.model.groupImages[3], nullptr);
    // A group-1 sequence is posed from its group file.
    m.model.SelectSequence(1);
    m.model.BuildBoneMatrices();
    EXPECT_FLOAT_EQ(g_mdlBonePositions[0][1], 7);

    ASSERT_EQ(unlink((dir + "/102.mdl").c_str()), 0);
    Loaded missing;
    missing.Parse(path);
    EXPECT_EQ(missing.error, "Unable to open " + dir + "/102.mdl");
}

TEST(MdlFile, SelectSequenceWrapsBothWaysAndRewinds) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.sequences.resize(3);
    Loaded m;
    m.Parse(BuildMdlFixture(recipe).WriteTo(dir, "m"));
    ASSERT_TRUE(m.ok) << m.error;
    m.model.frame = 2.5f;
    EXPECT_EQ(m.model.SelectSequence(3), 0);
    EXPECT_EQ(m.model.frame, 0);
    m.model.frame = 1;
    EXPECT_EQ(m.model.SelectSequence(-1), 2);
    EXPECT_EQ(m.model.CurrentSequence(), 2);
    EXPECT_EQ(m.model.frame, 0);
    EXPECT_EQ(m.model.SelectSequence(1), 1);
}

TEST(MdlFile, SkinFamiliesAreStoredFromTheMainCountAndDrawnBelowTheTextureCount) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    {
        // Own skins with 4 families: values below 4 are ignored, 5 is stored but drawn as family 0.
        MdlFixtureRecipe recipe;
        recipe.families = {{0}, {0}, {0}, {0}};
        Loaded m;
        m.Parse(BuildMdlFixture(recipe).WriteTo(dir, "own"));
        ASSERT_TRUE(m.ok) << m.error;
        EXPECT_EQ(m.model.SelectSkinFamily(2), 0);
        EXPECT_EQ(m.model.skin, 0);
        EXPECT_EQ(m.model.SelectSkinFamily(5), 5);
        EXPECT_EQ(m.model.SkinRowIndex(), 0);
    }
    {
        // Main file with no families, companion with 6: every value is stored and 1..5 are drawn.
        MdlFixtureRecipe recipe;
        recipe.ownSkins = false;
        recipe.families = {{0}, {0}, {0}, {0}, {0}, {0}};
        Loaded m;
        m.Parse(BuildMdlFixture(recipe).WriteTo(dir, "split"));
        ASSERT_TRUE(m.ok) << m.error;
        for (int value = 0; value <= 6; ++value) {
            EXPECT_EQ(m.model.SelectSkinFamily(value), value);
            EXPECT_EQ(m.model.SkinRowIndex(), value < 6 ? value : 0) << value;
        }
        // A negative family draws family 0, not a row before the table.
        m.model.skin = -3;
        EXPECT_EQ(m.model.SkinRowIndex(), 0);
    }
}

TEST(MdlFile, SkinsBecomePowerOfTwoSidesAveragingFourPixels) {
    static uint8_t out[256 * 256 * 4];
    std::vector<uint8_t> palette(768);
    for (int i = 0; i < 768; ++i) palette[i] = uint8_t(i / 3);  // entry k is grey k
    int w = 0, h = 0;
    std::vector<uint8_t> big(320 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) big[y * 320 + x] = uint8_t((x + 3 * y) % 256);
    ResampleSkin(320, 200, big.data(), palette.data(), out, &w, &h);
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 256);
    // Texel (1, 1) samples columns 1 and 2 of rows 0 and 1: pixels 1, 2, 4 and 5.
    const uint8_t* t = out + (1 * 256 + 1) * 4;
    EXPECT_EQ(t[0], (1 + 2 + 4 + 5) >> 2);
    EXPECT_EQ(t[3], 255);
    // The last texel samples the last pixel.
    EXPECT_EQ(out[(255 * 256 + 255) * 4], (319 + 3 * 199) % 256);

    std::vector<uint8_t> square(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) square[i] = uint8_t(i * 7);
    ResampleSkin(64, 64, square.data(), palette.data(), out, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    for (int i = 0; i < 64 * 64; ++i) ASSERT_EQ(out[4 * i], square[i]) << i;

    ResampleSkin(3, 1, square.data(), palette.data(), out, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 1);
}

struct Refusal {
    const char* name;
    std::function<void(MdlFixtureRecipe&)> recipe;
    std::function<void(MdlFixture&)> bytes;
    const char* message;
};

TEST(MdlFile, MalformedFilesAreRefusedNamingFileAndFault) {
    auto none = [](MdlFixtureRecipe&) {};
    auto keep = [](MdlFixture&) {};
    auto twoBones = [](MdlFixtureRecipe& s, int parent) {
        s.bones.resize(2);
        s.bones[1].parent = parent;
    };
    const Refusal cases[] = {
        {"short file", none, [](MdlFixture& f) { f.main.resize(200); }, "shorter than its header"},
        {"33 groups", none, [](MdlFixture& f) { f.Put32(f.main, kMdlGroupCount, 33); }, "33 sequence groups"},
        {"0 sequences", none, [](MdlFixture& f) { f.Put32(f.main, kMdlSequenceCount, 0); }, "0 sequences"},
        {"129 bones", none, [](MdlFixture& f) { f.Put32(f.main, kMdlBoneCount, 129); }, "129 bones"},
        {"bones outside", none, [](MdlFixture& f) { f.Put32(f.main, kMdlBoneOffset, 1 << 20); }, "bone records"},
        {"parent out of range", [&](MdlFixtureRecipe& s) { twoBones(s, 5); }, keep, "bone 1 has parent 5"},
        {"parent not before", [&](MdlFixtureRecipe& s) { twoBones(s, 1); }, keep, "bone 1 has parent 1"},
        {"parent below -1", [&](MdlFixtureRecipe& s) { twoBones(s, -2); }, keep, "bone 1 has parent -2"},
        {"fps 0", [](MdlFixtureRecipe& s) { s.sequences[0].fps = 0; }, keep, "frame rate"},
        {"fps negative", [](MdlFixtureRecipe& s) { s.sequences[0].fps = -10; }, keep, "frame rate"},
        {"fps NaN", [](MdlFixtureRecipe& s) { s.sequences[0].fps = std::nanf(""); }, keep, "frame rate"},
        {"fps infinite", [](MdlFixtureRecipe& s) { s.sequences[0].fps = INFINITY; }, keep, "frame rate"},
        {"group out of range", [](MdlFixtureRecipe& s) { s.sequences[0].group = 1; }, keep, "group 1 of 1"},
        {"motion bone", [](MdlFixtureRecipe& s) { s.sequences[0].motionFlags = 2; s.sequences[0].motionBone = 1; },
         keep, "moves bone 1 of 1"},
        {"run total 0", [](MdlFixtureRecipe& s) { s.sequences[0].channels[{0, 3}] = {MdlRun(1, 0), 5}; }, keep,
         "a total of 0"},
        {"run valid 0", [](MdlFixtureRecipe& s) { s.sequences[0].channels[{0, 0}] = {MdlRun(0, 4), 5}; }, keep,
         "no values"},
        {"runs short of the frames",
         [](MdlFixtureRecipe& s) { s.sequences[0].frames = 5; s.sequences[0].channels[{0, 2}] = {MdlRun(1, 2), 5}; },
         keep, "before frame 2 the channel runs past the end"},
        {"2049 vertices", none, [](MdlFixture& f) { f.Put32(f.main, f.subModel + kMdlSubModelVertexCount, 2049); },
         "2049 vertices"},
        {"2049 normals", none, [](MdlFixture& f) { f.Put32(f.main, f.subModel + kMdlSubModelNormalCount, 2049); },
         "2049 normals"},
        {"vertex bone", none, [](MdlFixture& f) { f.main[f.vertexBones + 2] = 3; }, "vertex 2 follows bone 3 of 1"},
        {"vertex index", [](MdlFixtureRecipe& s) { s.commands[9] = 3; }, keep, "draws vertex 3 of 3"},
        {"negative vertex", [](MdlFixtureRecipe& s) { s.commands[1] = -1; }, keep, "draws vertex -1 of 3"},
        {"normal index", [](MdlFixtureRecipe& s) { s.commands[6] = 1; }, keep, "draws normal 1 of 1"},
        {"commands past the end", none, [](MdlFixture& f) { f.Put16(f.main, f.commands, 30000); }, "run past the end"},
        {"no sub-models", none, [](MdlFixture& f) { f.Put32(f.main, f.bodyPart + kMdlBodyPartSubModelCount, 0); },
         "has no sub-models"},
        {"skin reference", [](MdlFixtureRecipe& s) { s.skinRef = 1; }, keep, "skin reference 1 of 1"},
        {"skin-table entry", [](MdlFixtureRecipe& s) { s.families = {{1}}; }, keep, "names texture 1 of 1"},
        {"no families", [](MdlFixtureRecipe& s) { s.families.clear(); }, keep, "the skin table has no families"},
        {"pixels outside", none, [](MdlFixture& f) { f.Put32(f.main, f.textures + kMdlTexturePixels, 1 << 24); },
         "pixels of skin 0"},
        {"pixels at the very end", none,
         [](MdlFixture& f) { f.Put32(f.main, f.textures + kMdlTexturePixels, int32_t(f.main.size()) - 783); },
         "pixels of skin 0"},
        {"width 0", [](MdlFixtureRecipe& s) { s.skins[0].width = 0; }, keep, "skin 0 is 0x4 pixels"},
    };
    TempDir scratch;
    const std::string& dir = scratch.Root();
    for (const Refusal& c : cases) {
        MdlFixtureRecipe recipe;
        c.recipe(recipe);
        MdlFixture f = BuildMdlFixture(recipe);
        c.bytes(f);
        std::string path = f.WriteTo(dir, "bad");
        Loaded m;
        m.Parse(path);
        EXPECT_FALSE(m.ok) << c.name;
        EXPECT_EQ(m.error.rfind(path + ": ", 0), 0u) << c.name << ": " << m.error;
        EXPECT_NE(m.error.find(c.message), std::string::npos) << c.name << ": " << m.error;
        EXPECT_EQ(m.model.mainImage, nullptr) << c.name;
    }
}

TEST(MdlFile, CompanionFaultsNameTheCompanion) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixtureRecipe recipe;
    recipe.ownSkins = false;
    recipe.families = {{2}};
    MdlFixture f = BuildMdlFixture(recipe);
    std::string path = f.WriteTo(dir, "c");
    Loaded m;
    m.Parse(path);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.error, dir + "/cT.mdl: skin-table entry 0 names texture 2 of 1");
}

TEST(MdlFile, AFailedLoadKeepsThePreviousModel) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    Loaded m;
    m.Parse(BuildMdlFixture(MdlFixtureRecipe()).WriteTo(dir, "good"));
    ASSERT_TRUE(m.ok);
    uint8_t* before = m.model.mainImage;
    m.Parse(dir + "/missing.mdl");
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.error, "Unable to open " + dir + "/missing.mdl");
    EXPECT_EQ(m.model.mainImage, before);
}

TEST(MdlFileDeathTest, LoadEndsTheProgramOnAMissingOrMalformedFile) {
    TempDir scratch;
    const std::string& dir = scratch.Root();
    MdlFixture f = BuildMdlFixture(MdlFixtureRecipe());
    f.Put32(f.main, kMdlSequenceCount, 0);
    std::string bad = f.WriteTo(dir, "bad");
    MdlModel model = {};
    EXPECT_EXIT(model.Load((dir + "/none.mdl").c_str()), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(model.Load(bad.c_str()), testing::ExitedWithCode(1), "");
}

}  // namespace
