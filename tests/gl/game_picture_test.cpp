// Pictures of the running game for a person to judge (build/test-pictures/), made by the frame function
// in the game's own 800 x 600 window: the lit maps from two spawn points each, the halos and the sky.
// Each picture is the scene texture with the bloom added, as the head-up display shows them; the checks
// keep the picture readable: no GL error, neither black nor blown out. And a game frame is the same
// whether the GL offers framebuffer objects or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/seams.h"
#include "render/renderer.h"
#include "shell/frame.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/game_window_scope.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/new_test_process.h"
#include "tests/support/scene_with_bloom.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/spawn_points.h"

namespace {
class GamePictureTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        FakeClock::Install();
        SetVirtualCursor(true, 320, 240);
    }
    void TearDown() override {
        SetVirtualCursor(false);
        FakeClock::Remove();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            FakeClock::nowMs += 20;
            RunFrame();
        }
    }
    // The end of the loading phase: the texture tables and the shared models.
    static void FinishLoading() {
        g_loadingPhase = 1;
        g_loadingClock = 8.05f;
        Frames(1);
    }
    static void StartLevel(int level) {
        GameSrand(3);
        g_gameMode = GameMode::SinglePlayer;
        g_careerMode = 0;
        g_playerStartPos = Vector3(-70, 3, -107);
        g_playerStartDir = Vector3(1, 0, 0);
        LoadLevel(level);
        g_screenState = ScreenId::InGame;
    }
    // The player at a point, looking along a direction (its y tilts the view).
    static void Place(Vector3 at, Vector3 view) {
        Player& p = g_players[0];
        p.body->SetPosition(at);
        view.Normalize();
        p.viewDir = view;
    }

    struct Brightness {
        double mean;        // 0..255 over the channels
        double darkShare;   // pixels darker than 12 in every channel
        double whiteShare;  // pixels at 250 or more in every channel
    };
    static Brightness Measure(const std::vector<uint8_t>& rgba) {
        Brightness b{0, 0, 0};
        const size_t pixels = rgba.size() / 4;
        for (size_t i = 0; i < pixels; ++i) {
            const uint8_t* p = &rgba[4 * i];
            b.mean += (p[0] + p[1] + p[2]) / 3.0;
            if (p[0] < 12 && p[1] < 12 && p[2] < 12) b.darkShare += 1;
            if (p[0] >= 250 && p[1] >= 250 && p[2] >= 250) b.whiteShare += 1;
        }
        b.mean /= pixels;
        b.darkShare /= pixels;
        b.whiteShare /= pixels;
        return b;
    }

    // Shows and saves the picture of the last frame, and checks that it reads well: neither dark nor
    // washed out, and a glow that brightens the light spots without burning them out.
    static void CheckPicture(const std::string& name) {
        const Brightness scene = Measure(TexturePixels(g_sceneTexture));
        std::vector<uint8_t> bloom = TexturePixels(g_bloomTexture);
        int brightest = 0;
        for (size_t i = 0; i < bloom.size(); ++i)
            if (i % 4 != 3) brightest = std::max<int>(brightest, bloom[i]);
        ShowSceneWithBloom();
        SaveFrame(name, 800, 600);
        const Brightness shown = Measure(ReadFrame(800, 600));
        EXPECT_GT(shown.mean, 45) << "dark picture";
        EXPECT_LT(shown.mean, 160) << "washed-out picture";
        EXPECT_LT(shown.darkShare, 0.05) << "black areas";
        EXPECT_LT(scene.whiteShare, 0.06) << "burnt-out scene";
        EXPECT_LT(shown.whiteShare - scene.whiteShare, 0.03) << "the glow burns out the picture";
        EXPECT_GT(brightest, 10) << "no glow";
        EXPECT_LT(brightest, 128) << "glaring glow";
    }

    // What the game window shows after a few game frames on map 1 from its first spawn point, the head-up
    // display over the scene and its glow; empty when the window cannot be made.
    static std::vector<uint8_t> GameFrame() {
        GameWindowScope window(1);
        EXPECT_TRUE(window.made) << "the game window and its renderer";
        if (!window.made) return {};
        FinishLoading();
        StartLevel(1);
        const float* at = g_spawnPoints[0].position;
        Place(Vector3(at[0], at[1], at[2]), Vector3(-at[0], 0, -at[2]));
        Frames(5);
        std::vector<uint8_t> frame = ReadFrame(800, 600);
        UnloadLevel();
        return frame;
    }
};
}  // namespace

TEST_F(GamePictureTest, EachMapIsLitFromTwoSpawnPoints) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    FinishLoading();
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int level : {1, 3, 6}) {
        StartLevel(level);
        for (int point : {0, 5}) {
            SCOPED_TRACE(testing::Message() << "map " << level << " point " << point);
            ASSERT_LE(point, g_lastSpawnPoint);
            const float* at = g_spawnPoints[point].position;
            Place(Vector3(at[0], at[1], at[2]), Vector3(-at[0], 0, -at[2]));
            Frames(30);  // the glow settles over a few frames
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            CheckPicture("lit-map-" + std::to_string(level) + "-point-" + std::to_string(point));
        }
        UnloadLevel();
    }
}

TEST_F(GamePictureTest, TheHalosAndTheSky) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    FinishLoading();
    while (glGetError() != GL_NO_ERROR) {
    }
    // Indoors, looking up at the lights under the roof.
    StartLevel(3);
    const float* at = g_spawnPoints[2].position;
    Place(Vector3(at[0], at[1], at[2]), Vector3(-at[0], 0.35f * std::hypot(at[0], at[2]), -at[2]));
    Frames(30);
    CheckPicture("halos");
    UnloadLevel();
    // Outdoors, looking up over the arena.
    StartLevel(6);
    at = g_spawnPoints[0].position;
    Place(Vector3(at[0], at[1], at[2]), Vector3(-at[0], 0.5f * std::hypot(at[0], at[2]), -at[2]));
    Frames(30);
    ShowSceneWithBloom();
    SaveFrame("sky", 800, 600);
    const Brightness sky = Measure(ReadFrame(800, 600));
    EXPECT_GT(sky.mean, 20);
    EXPECT_LT(sky.darkShare, 0.2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    UnloadLevel();
}

TEST_F(GamePictureTest, WithoutFramebufferObjectsTheGameStartsAndShowsTheSameFrame) {
    const std::vector<uint8_t> with = MadeInNewProcess(FramebufferObjects::Offered, GameFrame);
    const std::vector<uint8_t> without = MadeInNewProcess(FramebufferObjects::Hidden, GameFrame);
    ASSERT_EQ(with.size(), 800u * 600 * 4);
    ASSERT_EQ(without.size(), with.size());
    size_t differing = 0;
    for (size_t i = 0; i < with.size(); ++i) differing += with[i] != without[i];
    EXPECT_EQ(differing, 0u) << "of " << with.size() << " bytes";
    EXPECT_GT(Measure(with).mean, 45) << "a frame to compare";
}

TEST_F(GamePictureTest, TheLoadingPicture) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    g_loadingPhase = 1;
    g_loadingClock = 7.2f;
    Frames(1);
    SaveFrame("loading", 800, 600);
    EXPECT_GT(Measure(ReadFrame(800, 600)).mean, 20);
}
