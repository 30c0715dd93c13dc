// Advancing, decoding and posing skeletal models, checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "render/mdl_model.h"
#include "tests/support/mdl_fixture.h"

namespace {

// Holds the files of a hand-made model in memory, as loading leaves them.
struct Posed {
    MdlFixture files;
    MdlModel model = {};
    explicit Posed(const MdlFixtureRecipe& recipe) : files(BuildMdlFixture(recipe)) {
        // Exact-size heap blocks, so that a read past the data leaves the block.
        model.mainImage = static_cast<uint8_t*>(std::malloc(files.main.size()));
        std::memcpy(model.mainImage, files.main.data(), files.main.size());
        model.textureImage = model.mainImage;
        MdlFileSet set = {};
        set.mainName = set.textureName = "test";
        set.main = set.texture = model.mainImage;
        set.mainSize = set.textureSize = files.main.size();
        error = CheckMdlFiles(set);
    }
    ~Posed() { model.Release(); }
    std::string error;
};

MdlFixtureRecipe OneSequence(int frames, float fps) {
    MdlFixtureRecipe recipe;
    recipe.sequences[0].frames = frames;
    recipe.sequences[0].fps = fps;
    return recipe;
}

TEST(MdlAnimation, StepAnimationLoopsHoldsAndCapsTheStep) {
    struct Case {
        int frames;
        bool loop;
        float start, dt, expected;
    } cases[] = {
        {11, true, 9.5f, 0.1f, 0.5f},    // 10.5 wraps over the 10 frames of the loop
        {11, false, 9.5f, 0.1f, 10.0f},  // held at the last frame
        {11, false, 10.0f, 0.0f, 10.0f},
        {11, true, 0.0f, 0.5f, 1.0f},    // a step above 0.1 counts as 0.1
        {11, false, 2.0f, 0.1f, 3.0f},
        {11, true, 9.0f, 0.1f, 0.0f},    // the last frame of a loop is its first
        {1, true, 0.0f, 0.1f, 0.0f},     // one frame: always frame 0
        {1, false, 0.7f, 0.05f, 0.0f},
    };
    for (const Case& c : cases) {
        Posed p(OneSequence(c.frames, 10));
        ASSERT_EQ(p.error, "");
        p.model.frame = c.start;
        p.model.StepAnimation(c.dt, c.loop);
        EXPECT_NEAR(p.model.frame, c.expected, 1e-5f) << c.frames << " " << c.loop << " " << c.start << " " << c.dt;
    }
}

float RotationZ(int bone) { return 2 * std::atan2(g_mdlBoneRotations[bone][2], g_mdlBoneRotations[bone][3]); }

TEST(MdlAnimation, RunsRepeatTheirLastValueAndRotationsBlendIntoTheNextRun) {
    MdlFixtureRecipe recipe = OneSequence(8, 10);
    recipe.bones[0].scales[5] = 0.001f;
    // valid 2, total 5: frames 0..4 hold 100, 200, 200, 200, 200; then 400 for three frames.
    recipe.sequences[0].channels[{0, 5}] = {MdlRun(2, 5), 100, 200, MdlRun(1, 3), 400, MdlRun(1, 1), 400};
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    struct Case {
        float frame, angle;
    } cases[] = {
        {0, 0.1f}, {1, 0.2f}, {2, 0.2f}, {3, 0.2f}, {4, 0.2f}, {5, 0.4f}, {7, 0.4f},
        {0.5f, 0.15f},  // value[0] to value[1]
        {1.5f, 0.2f},   // value[1] with itself: the run's total goes on
        {4.5f, 0.3f},   // value[1] with the first value of the next run
        {6.25f, 0.4f},
    };
    for (const Case& c : cases) {
        p.model.frame = c.frame;
        p.model.BuildBoneMatrices();
        EXPECT_NEAR(RotationZ(0), c.angle, 1e-5f) << c.frame;
    }
}

TEST(MdlAnimation, PositionsTakeTheLastValueOfARunUnblended) {
    MdlFixtureRecipe recipe = OneSequence(4, 10);
    recipe.bones[0].values[0] = 1;  // the default is added to every value
    recipe.bones[0].scales[0] = 0.1f;
    recipe.bones[0].scales[5] = 0.01f;
    recipe.sequences[0].channels[{0, 0}] = {MdlRun(2, 2), 10, 20, MdlRun(2, 2), 50, 60, MdlRun(1, 1), 60};
    recipe.sequences[0].channels[{0, 5}] = {MdlRun(2, 2), 10, 20, MdlRun(2, 2), 50, 60, MdlRun(1, 1), 60};
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    p.model.frame = 1.5f;
    p.model.BuildBoneMatrices();
    EXPECT_FLOAT_EQ(g_mdlBonePositions[0][0], 1 + 2.0f);  // valid = j + 1: value[1] alone
    EXPECT_NEAR(RotationZ(0), 0.35f, 1e-5f);              // 0.2 blended with 0.5 by half
    p.model.frame = 0.25f;
    p.model.BuildBoneMatrices();
    EXPECT_FLOAT_EQ(g_mdlBonePositions[0][0], 1 + 1.25f);  // 10 * 0.75 + 20 * 0.25
    p.model.frame = 2.5f;
    p.model.BuildBoneMatrices();
    EXPECT_FLOAT_EQ(g_mdlBonePositions[0][0], 1 + 5.5f);
}

TEST(MdlAnimation, HeldLastFrameLooksNoFurtherThanItsChannel) {
    // The channel ends with the file and has no run after the one holding the last frame.
    MdlFixtureRecipe recipe = OneSequence(3, 10);
    recipe.bones[0].scales[0] = 0.5f;
    recipe.bones[0].scales[4] = 0.01f;
    recipe.sequences[0].channels[{0, 4}] = {MdlRun(2, 3), 10, 30};
    recipe.sequences[0].channels[{0, 0}] = {MdlRun(2, 3), 10, 30};
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    for (int i = 0; i < 10; ++i) p.model.StepAnimation(0.1f, false);
    EXPECT_EQ(p.model.frame, 2);
    p.model.BuildBoneMatrices();
    EXPECT_FLOAT_EQ(g_mdlBonePositions[0][0], 15);
    EXPECT_NEAR(2 * std::atan2(g_mdlBoneRotations[0][1], g_mdlBoneRotations[0][3]), 0.3f, 1e-5f);
}

// A frame beyond the sequence (kept over a reload) poses the last frame, even where the channel's
// run goes on past the sequence: no blend toward the frames that follow.
TEST(MdlAnimation, AFrameBeyondTheSequencePosesItsLastFrame) {
    MdlFixtureRecipe recipe = OneSequence(3, 10);
    recipe.bones[0].scales[4] = 0.01f;
    recipe.sequences[0].channels[{0, 0}] = {MdlRun(4, 4), 0, 10, 20, 30};
    recipe.sequences[0].channels[{0, 4}] = {MdlRun(4, 4), 0, 10, 20, 30};
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    for (float frame : {2.0f, 2.5f, 40.0f}) {
        p.model.frame = frame;
        p.model.BuildBoneMatrices();
        EXPECT_FLOAT_EQ(g_mdlBonePositions[0][0], 20) << frame;
        EXPECT_NEAR(2 * std::atan2(g_mdlBoneRotations[0][1], g_mdlBoneRotations[0][3]), 0.2f, 1e-5f) << frame;
    }
}

TEST(MdlAnimation, TwoBonesPlaceVerticesWhereTheArithmeticPutsThem) {
    MdlFixtureRecipe recipe;
    recipe.bones.resize(2);
    // Root at (1, 2, 3) turned 90 degrees about z; child 2 along the root's x, turned 90 about x.
    recipe.bones[0].values[0] = 1;
    recipe.bones[0].values[1] = 2;
    recipe.bones[0].values[2] = 3;
    recipe.bones[0].values[5] = float(M_PI / 2);
    recipe.bones[1].parent = 0;
    recipe.bones[1].values[0] = 2;
    recipe.bones[1].values[3] = float(M_PI / 2);
    recipe.vertices = {{1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 1}};
    recipe.normals = {{0, 1, 0, 1}};
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    p.model.BuildBoneMatrices();
    p.model.SelectSubModel(0);
    p.model.TransformSubModel();
    // Root: (1,0,0) turns to (0,1,0), plus (1,2,3).
    // Child: (0,1,0) turns about x to (0,0,1), moves to (2,0,1), turns about z to (0,2,1), plus (1,2,3).
    const float expected[3][3] = {{1, 3, 3}, {1, 4, 4}, {1, 4, 3}};
    for (int v = 0; v < 3; ++v)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g_mdlTransformedVertices[v][i], expected[v][i], 1e-5f) << v << i;
    EXPECT_NEAR(g_mdlTransformedNormals[0][0], 0, 1e-6f);
    EXPECT_NEAR(g_mdlTransformedNormals[0][1], 0, 1e-6f);
    EXPECT_NEAR(g_mdlTransformedNormals[0][2], 1, 1e-6f);
}

TEST(MdlAnimation, MotionFlagsClearTheMotionBonesPosition) {
    MdlFixtureRecipe recipe = OneSequence(2, 10);
    recipe.bones.resize(2);
    recipe.bones[1].parent = 0;
    for (int c = 0; c < 3; ++c) recipe.bones[1].values[c] = float(c + 1);
    recipe.sequences[0].motionFlags = 1 | 4;
    recipe.sequences[0].motionBone = 1;
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    p.model.BuildBoneMatrices();
    EXPECT_EQ(g_mdlBonePositions[1][0], 0);
    EXPECT_EQ(g_mdlBonePositions[1][1], 2);
    EXPECT_EQ(g_mdlBonePositions[1][2], 0);
}

TEST(MdlAnimation, ASequenceOutOfRangeFallsBackToTheFirst) {
    MdlFixtureRecipe recipe;
    recipe.sequences.resize(2);
    Posed p(recipe);
    ASSERT_EQ(p.error, "");
    for (int bad : {2, 7, -1}) {
        p.model.sequence = bad;
        p.model.StepAnimation(0.05f, true);
        p.model.BuildBoneMatrices();
        EXPECT_EQ(p.model.sequence, 0) << bad;
    }
}

}  // namespace
