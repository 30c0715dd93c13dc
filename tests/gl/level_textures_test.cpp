// Every baked map loaded through the level load with a GL context: each drawn group gets the texture of
// its picture, and the level unloads and loads again with its textures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/seams.h"
#include "render/ms3d_model.h"
#include "tests/support/gl_fixture.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_physics.h"
#include "world/level_state.h"

namespace {

class LevelTexturesTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        SetVirtualCursor(true, 0, 0);
        g_gameMode = GameMode::SinglePlayer;
        g_careerMode = 0;
        g_playerStartPos = Vector3(-70, 3, -107);
        g_playerStartDir = Vector3(1, 0, 0);
    }
    void TearDown() override { SetVirtualCursor(false); }
};

TEST_F(LevelTexturesTest, EveryDrawnGroupOfEveryMapIsTextured) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        for (int round = 0; round < 2; ++round) {
            LoadLevel(level);
            const MeshModel& map = *g_mapModel;
            ASSERT_GT(map.groupCount, 0);
            for (int g = 0; g < map.groupCount; ++g) {
                ASSERT_GE(map.groups[g].materialIndex, 0);
                const MeshMaterial& m = map.materials[map.groups[g].materialIndex];
                ASSERT_EQ(access(m.textureFile, R_OK), 0) << m.textureFile << " is missing from the baked tree";
                ASSERT_NE(m.glTexture, 0u) << m.textureFile;
                GLint width = 0, height = 0;
                glBindTexture(GL_TEXTURE_2D, m.glTexture);
                glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
                glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
                EXPECT_EQ(width, 256) << m.textureFile;
                EXPECT_EQ(height, 256) << m.textureFile;
            }
            UnloadLevel();
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
