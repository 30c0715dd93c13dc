// The head-up display over a game frame of the baked first mission, at one pixel a screen unit, for
// a person to judge (build/test-pictures/hud_*.png): full health, hurt, dead and the level won, with a
// few pixel checks on each.
#include <GL/gl.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "frontend/hud.h"
#include "platform/random.h"
#include "render/ms3d_model.h"
#include "render/renderer.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/game_frames_fixture.h"
#include "tests/support/offscreen_frame.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"

namespace {
constexpr int kScreenWidth = 800, kScreenHeight = 600;

struct Picture {
    std::vector<uint8_t> pixels;  // rows from the bottom
    // Pixels in the box (both corners included) for which the test holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(const uint8_t*)>& test) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += test(&pixels[(size_t(y) * kScreenWidth + x) * 4]);
        return n;
    }
};
bool IsRed(const uint8_t* p) { return p[0] > 150 && p[1] < 80 && p[2] < 80; }
bool IsWhite(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool IsLit(const uint8_t* p) { return p[0] + p[1] + p[2] > 90; }
// White seen through a red veil.
bool IsPale(const uint8_t* p) { return p[1] > 110 && p[2] > 110; }

class HudPicturesTest : public GameFramesTest {
protected:
    // The game frame as far as the map, copied into the scene texture the way the frame copies it for
    // the post-processing, whose passes leave the frame cleared and add nothing to the bloom here; then
    // the display over it.
    static void DrawGameFrame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
        UpdateCameraAndListener(0, 1);
        static const float kLight1Position[4] = {1000, 1000, 0, 1};
        glLightfv(GL_LIGHT1, GL_POSITION, kLight1Position);
        g_mapModel->DrawLit();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, g_sceneTexture);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, kScreenWidth, kScreenHeight, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        DrawHud();
    }
    static bool MonsterOnRadar() {
        const Player& p = g_players[0];
        for (int k = 0; k <= g_lastMonsterIndex; ++k) {
            const Monster& m = g_monsters[k];
            if (m.team == 0 || m.health <= 0) continue;
            const Vector3 d = (m.body->GetPosition() - p.position) * 1.75f;
            if (d.x > -50 && d.x < 50 && d.z > -50 && d.z < 50) return true;
        }
        return false;
    }
};
}  // namespace

TEST_F(HudPicturesTest, TheHudOverAGameFrame) {
    OffscreenFrame frame(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(frame.Complete());
    g_resolutionIndex = ResolutionIndex::Res800x600;
    ApplyResolutionIndex(g_resolutionIndex);
    ASSERT_EQ(InitRenderer(), 1);
    ResizeViewport(kScreenWidth, kScreenHeight);
    const std::vector<uint8_t> black(256 * 256 * 4, 0);
    glBindTexture(GL_TEXTURE_2D, g_bloomTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
    FinishLoading();
    ASSERT_EQ(g_loadingPhase, 0);

    GameSrand(7);
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 1;
    StartLevel(1);
    // Until the first monsters come near enough to show on the radar.
    for (int second = 0; second < 30 && !MonsterOnRadar(); ++second) Frames(50);
    EXPECT_TRUE(MonsterOnRadar());
    ASSERT_EQ(g_screenState, ScreenId::InGame);

    struct Look {
        const char* name;
        float health;
        float hurtFlash;
        bool won;
        float healthMessage;  // the "+10 Health" timer
    };
    const Look looks[] = {
        {"hud_full_health", 100, 0, false, 0},
        {"hud_hurt", 35, 0.9f, false, 1.0f},
        {"hud_dead", 0, 0, false, 0},
        {"hud_level_won", 100, 0, true, 0},
    };
    std::vector<Picture> pictures;
    for (const Look& look : looks) {
        Player& p = g_players[0];
        p.health = look.health;
        p.weapon = 1;
        p.ammo[0] = 48;
        p.ammo[1] = 0;
        g_levelKills = look.won ? g_killTarget : 7;
        g_levelEndTimer = look.won ? 2.0f : 0;
        g_healthMessageTimer = look.healthMessage;
        g_pickupMessageKind = 2;
        g_damageFlashImage = 1;
        g_damageFlashPhase = 1.5f;
        // The camera update fades the flash a little before the display shows it.
        p.hurtFlash = look.hurtFlash + 0.01f;
        DrawGameFrame();
        SaveFrame(look.name, kScreenWidth, kScreenHeight);
        pictures.push_back({frame.Read()});
    }
    const Picture& full = pictures[0];
    const Picture& hurt = pictures[1];
    const Picture& dead = pictures[2];
    const Picture& won = pictures[3];

    // The map shows through the middle, the crosshair over it; the radar in its corner.
    EXPECT_GT(full.Count(100, 220, 700, 420, IsLit), 20000);
    EXPECT_GT(full.Count(384, 284, 416, 316, IsWhite), 20);
    EXPECT_GT(full.Count(0, 472, 127, 599, IsLit), 2000);
    // The kill counter at the top right, the death and level-won texts only when they hold.
    for (const Picture* picture : {&full, &hurt, &dead, &won})
        EXPECT_GT(picture->Count(550, 575, 799, 599, IsRed), 150);
    const int deathBox = dead.Count(317, 270, 431, 294, IsRed);
    EXPECT_GT(deathBox, 150);
    EXPECT_LT(full.Count(317, 270, 431, 294, IsRed), deathBox / 4);
    const int wonBox = won.Count(284, 315, 560, 339, IsRed);
    EXPECT_GT(wonBox, 300);
    EXPECT_LT(full.Count(284, 315, 560, 339, IsRed), wonBox / 4);
    // The health message (left of the pillar), under the damage overlay that reddens the edges.
    EXPECT_GT(hurt.Count(355, 510, 410, 528, IsPale), 60);
    EXPECT_EQ(full.Count(355, 510, 410, 528, IsPale), 0);
    EXPECT_GT(hurt.Count(0, 220, 60, 599, IsRed), full.Count(0, 220, 60, 599, IsRed) + 2000);
    // The level-won picture covers the map.
    int changed = 0;
    for (int y = 220; y <= 420; ++y)
        for (int x = 100; x <= 700; ++x) {
            const uint8_t* a = &full.pixels[(size_t(y) * kScreenWidth + x) * 4];
            const uint8_t* b = &won.pixels[(size_t(y) * kScreenWidth + x) * 4];
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90;
        }
    EXPECT_GT(changed, 601 * 201 * 3 / 4);
}
