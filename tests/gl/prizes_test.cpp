// Prizes: drawn turning and bobbing where they lie, aged, and handed to player 0 within reach.
#include <GL/gl.h>
#include <GL/glu.h>

#include "render/ms3d_model.h"
#include "state/campaign_state.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/shared_assets.h"

namespace {
class PrizesTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        LoadPrizeModels();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60, 1, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 1.5, 4, 0, 0.5, 0, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
    }

    static void Drop(int slot, int32_t kind, float lifetime = 15) {
        g_prizes[slot] = Prize{{0, 0, 0}, kind, lifetime};
    }

    static int LitPixels() {
        int n = 0;
        const std::vector<uint8_t> frame = ReadFrame();
        for (size_t i = 0; i < frame.size(); i += 4) n += frame[i] + frame[i + 1] + frame[i + 2] > 30;
        return n;
    }

    TestWorld world_;
};
}  // namespace

TEST_F(PrizesTest, EachKindIsDrawnWhereItLiesUntilItExpires) {
    g_players[0].position = Vector3(50, 0, 0);  // out of reach
    float camera[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, camera);
    for (int32_t kind : {PrizeKind::Ammo, PrizeKind::Health10, PrizeKind::Health15, PrizeKind::Health25}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Drop(0, kind);
        UpdatePrizes();
        EXPECT_GT(LitPixels(), 200) << kind;
        EXPECT_GT(ReadPixel(kWidth / 2, kHeight / 2)[0] + ReadPixel(kWidth / 2, kHeight / 2)[1], 0) << kind;
        if (kind == PrizeKind::Health25) SaveFrame("prize_health25");
        EXPECT_NEAR(g_prizes[0].lifetime, 14.99f, 1e-4f);
    }
    // Each prize's turn and shift are undone: the camera alone is left on the stack.
    float after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], camera[i], 1e-4f) << i;

    // Its last frame: drawn once more, then free.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Drop(0, PrizeKind::Ammo, 0.005f);
    UpdatePrizes();
    EXPECT_GT(LitPixels(), 200);
    EXPECT_EQ(g_prizes[0].kind, PrizeKind::None);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UpdatePrizes();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(PrizesTest, EachKindDrawsItsOwnModel) {
    // base/objects/4.ms3d is the ammunition, 2, 3 and 1 the health packs of +10, +15 and +25.
    struct Case {
        int32_t kind;
        int file;
    } const cases[] = {
        {PrizeKind::Ammo, 4}, {PrizeKind::Health10, 2}, {PrizeKind::Health15, 3}, {PrizeKind::Health25, 1}};
    g_players[0].position = Vector3(50, 0, 0);  // out of reach
    Ms3dModel* const loaded[4] = {g_prizeModels[0], g_prizeModels[1], g_prizeModels[2], g_prizeModels[3]};
    Ms3dModel empty;
    for (const Case& c : cases) {
        // Only its own file loaded, then every file but its own.
        for (const bool own : {true, false}) {
            for (int i = 0; i < 4; ++i) g_prizeModels[i] = (i == c.file - 1) == own ? loaded[i] : &empty;
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            Drop(0, c.kind);
            UpdatePrizes();
            if (own) {
                EXPECT_GT(LitPixels(), 200) << "kind " << c.kind;
            } else {
                EXPECT_EQ(LitPixels(), 0) << "kind " << c.kind;
            }
        }
    }
    for (int i = 0; i < 4; ++i) g_prizeModels[i] = loaded[i];
}

TEST_F(PrizesTest, PickUpWithinReachOnly) {
    Player& p = g_players[0];
    p.health = 50;
    Drop(0, PrizeKind::Health10);
    p.position = Vector3(3, 0, 1);  // squared distance exactly 10
    UpdatePrizes();
    EXPECT_EQ(g_prizes[0].kind, PrizeKind::Health10);
    EXPECT_EQ(p.health, 50);
    p.position = Vector3(3, 0, 0.99f);
    UpdatePrizes();
    EXPECT_EQ(g_prizes[0].kind, PrizeKind::None);
    EXPECT_EQ(p.health, 60);
    EXPECT_EQ(g_healthMessageTimer, 1.0f);
    EXPECT_EQ(g_pickupMessageKind, 2);

    // One that runs out in this frame is not taken.
    Drop(1, PrizeKind::Health25, 0.005f);
    UpdatePrizes();
    EXPECT_EQ(p.health, 60);
}

TEST_F(PrizesTest, HealthIsCappedAt200) {
    Player& p = g_players[0];
    struct Case {
        int32_t kind;
        float before, after;
        int32_t message;
    } cases[] = {{PrizeKind::Health10, 195, 200, 2}, {PrizeKind::Health15, 100, 115, 1},
                 {PrizeKind::Health25, 180, 200, 0}, {PrizeKind::Health25, 1, 26, 0}};
    for (const Case& c : cases) {
        p.position = Vector3(0, 0, 0);
        p.health = c.before;
        Drop(0, c.kind);
        UpdatePrizes();
        EXPECT_EQ(p.health, c.after) << c.kind;
        EXPECT_EQ(g_pickupMessageKind, c.message);
    }
}

TEST_F(PrizesTest, AmmunitionIsCappedAndLockedGunsStayEmptyInTheCampaign) {
    struct Case {
        int32_t career, level;
        int32_t before[6];
        int32_t after[6];
    } cases[] = {
        {0, 1, {0, 0, 0, 0, 3, 2}, {50, 30, 5, 30, 0, 0}},
        {0, 1, {380, 90, 28, 95, 0, 0}, {400, 100, 30, 100, 0, 0}},
        {1, 1, {10, 0, 0, 0, 0, 0}, {60, 0, 0, 0, 0, 0}},
        {1, 3, {10, 5, 0, 0, 0, 0}, {60, 35, 0, 0, 0, 0}},
        {1, 5, {10, 5, 5, 0, 0, 0}, {60, 35, 10, 0, 0, 0}},
        {1, 6, {10, 5, 5, 5, 0, 0}, {60, 35, 10, 35, 0, 0}},
    };
    Player& p = g_players[0];
    p.position = Vector3(0, 0, 0);
    for (const Case& c : cases) {
        g_careerMode = c.career;
        g_levelNumber = c.level;
        for (int i = 0; i < 6; ++i) p.ammo[i] = c.before[i];
        g_ammoMessageTimer = 0;
        g_pickupMessageKind = 2;
        Drop(0, PrizeKind::Ammo);
        UpdatePrizes();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p.ammo[i], c.after[i]) << c.career << "/" << c.level << " " << i;
        EXPECT_EQ(g_ammoMessageTimer, 1.0f);
        EXPECT_EQ(g_pickupMessageKind, 0);
    }
}
