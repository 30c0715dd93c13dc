// The head-up display through its recorders: the exact quads and texts of each piece for the cases
// that matter, the timers and the damage overlay over many calls, and the GL state it leaves behind.
#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontend/hud.h"
#include "platform/random.h"
#include "render/fonts.h"
#include "render/renderer.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/prizes.h"

namespace {
// Every slot gets a name of its own, so that a quad drawn with the wrong slot shows.
constexpr uint32_t kBmpBase = 1000, kTgaBase = 2000, kScene = 3000, kBloom = 3001;

struct Drawn {
    ScreenQuad quad;
    float centreX, centreY;  // where the quad's centre lands on the 800 x 600 screen
};
std::vector<Drawn> s_quads;
std::vector<TextPrint> s_prints;

void RecordQuad(const ScreenQuad& quad) {
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const float x = (quad.x0 + quad.x1) / 2, y = (quad.y0 + quad.y1) / 2;
    s_quads.push_back({quad, m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]});
}
void RecordPrint(const TextPrint& print) { s_prints.push_back(print); }

std::vector<ScreenQuad> QuadsOf(uint32_t texture) {
    std::vector<ScreenQuad> found;
    for (const Drawn& d : s_quads)
        if (d.quad.texture == texture) found.push_back(d.quad);
    return found;
}
std::vector<TextPrint> PrintsOf(const std::string& text) {
    std::vector<TextPrint> found;
    for (const TextPrint& p : s_prints)
        if (p.text == text) found.push_back(p);
    return found;
}

void ExpectRect(const ScreenQuad& q, float x0, float y0, float x1, float y1) {
    EXPECT_FLOAT_EQ(q.x0, x0);
    EXPECT_FLOAT_EQ(q.y0, y0);
    EXPECT_FLOAT_EQ(q.x1, x1);
    EXPECT_FLOAT_EQ(q.y1, y1);
}
void ExpectColor(const float* c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c[0], r);
    EXPECT_FLOAT_EQ(c[1], g);
    EXPECT_FLOAT_EQ(c[2], b);
    EXPECT_FLOAT_EQ(c[3], a);
}
void ExpectBlend(const ScreenQuad& q, GLenum source, GLenum destination) {
    EXPECT_TRUE(q.blend);
    EXPECT_EQ(q.blendSource, GLint(source));
    EXPECT_EQ(q.blendDestination, GLint(destination));
}

// A full-screen picture drawn once in white with that alpha and blend; not at all when alpha is below 0.
void ExpectOverlay(uint32_t texture, float alpha, GLenum source, GLenum destination) {
    const auto drawn = QuadsOf(texture);
    ASSERT_EQ(drawn.size(), alpha < 0 ? 0u : 1u) << texture;
    if (drawn.empty()) return;
    ExpectRect(drawn[0], 0, 0, 800, 600);
    ExpectBlend(drawn[0], source, destination);
    ExpectColor(drawn[0].color, 1, 1, 1, alpha);
}

class HudTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        for (int i = 0; i < kBmpTextureCount; ++i) {
            savedBmp_[i] = g_bmpTextures[i];
            g_bmpTextures[i] = kBmpBase + i;
        }
        for (int i = 0; i < kTgaTextureCount; ++i) {
            savedTga_[i] = g_tgaTextures[i].glName;
            g_tgaTextures[i].glName = kTgaBase + i;
        }
        g_sceneTexture = kScene;
        g_bloomTexture = kBloom;
        world_ = std::make_unique<TestWorld>();
        Player& p = world_->PlacePlayer(Vector3(20, 0, -30), Vector3(0, 0, 1));
        p.health = 100;
        p.team = 1;
        p.weapon = 0;
        p.weaponRaise = 1.0f;
        p.hurtFlash = 0;
        g_ammoMessageTimer = g_healthMessageTimer = 0;
        g_pickupMessageKind = 0;
        g_damageFlashPhase = 0;
        g_damageFlashImage = 0;
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        s_quads.clear();
        s_prints.clear();
        SetScreenQuadRecorder(RecordQuad);
        SetTextPrintRecorder(RecordPrint);
    }
    void TearDown() override {
        SetScreenQuadRecorder(nullptr);
        SetTextPrintRecorder(nullptr);
        world_.reset();
        for (int i = 0; i < kBmpTextureCount; ++i) g_bmpTextures[i] = savedBmp_[i];
        for (int i = 0; i < kTgaTextureCount; ++i) g_tgaTextures[i].glName = savedTga_[i];
        g_sceneTexture = g_bloomTexture = 0;
        g_gameMode = GameMode::SinglePlayer;
    }
    static void Redraw() {
        s_quads.clear();
        s_prints.clear();
        DrawHud();
    }

    std::unique_ptr<TestWorld> world_;
    uint32_t savedBmp_[kBmpTextureCount];
    uint32_t savedTga_[kTgaTextureCount];
};
}  // namespace

TEST_F(HudTest, DrawsTheSceneFirstAndLeavesTheStateItPromises) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    float projectionBefore[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(5, 0, 0);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor4f(0.2f, 0.3f, 0.4f, 0.5f);

    DrawHud();

    ASSERT_GE(s_quads.size(), 3u);
    const ScreenQuad& scene = s_quads[0].quad;
    EXPECT_EQ(scene.texture, kScene);
    ExpectRect(scene, 0, 0, 800, 600);
    EXPECT_FALSE(scene.blend) << "the scene replaces what the post-processing left";
    ExpectColor(scene.color, 1, 1, 1, 1);
    const ScreenQuad& bloom = s_quads[1].quad;
    EXPECT_EQ(bloom.texture, kBloom);
    ExpectRect(bloom, 0, 0, 800, 600);
    ExpectBlend(bloom, GL_ONE, GL_ONE);
    const ScreenQuad& crosshair = s_quads[2].quad;
    EXPECT_EQ(crosshair.texture, kBmpBase + BmpSlot::Crosshair);
    ExpectRect(crosshair, 384, 284, 416, 316);
    ExpectBlend(crosshair, GL_ONE, GL_ONE);
    ExpectColor(crosshair.color, 1, 1, 1, 1);

    float projection[16], modelview[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(projection[i], projectionBefore[i]) << i;
        EXPECT_FLOAT_EQ(modelview[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    }
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(HudTest, HealthShowsAsGaugeAndNumber) {
    struct Case {
        float health;
        std::vector<std::pair<int, std::string>> numbers;  // x and text at y 75
        float fillTop;
        float overTop;  // below 0: no over-gauge
        bool death;
    };
    const Case cases[] = {
        {100, {{8, "100"}}, 200, -1, false},
        {150, {{8, "100"}, {78, "50"}}, 200, 100, false},
        {100.5f, {{8, "100"}, {78, " 0"}}, 200, 1, false},
        {200, {{8, "100"}, {78, "100"}}, 200, 200, false},
        {57.9f, {{8, "57"}}, 115.8f, -1, false},
        {1.5f, {{8, " 1"}}, 3, -1, false},
        {1.0f, {}, 2, -1, true},
        {0, {}, 0, -1, true},
        {-20, {}, -40, -1, true},
        // Health that is no number (a LAN packet may carry anything) shows as 0.
        {NAN, {}, 0, -1, true},
        {INFINITY, {}, 0, -1, true},
        {-INFINITY, {}, 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        g_players[0].health = c.health;
        Redraw();

        std::vector<std::pair<int, std::string>> numbers;
        for (const TextPrint& p : s_prints)
            if (p.y == 75) {
                EXPECT_EQ(p.font, TextFont::LargeFont);
                EXPECT_EQ(p.half, 1);
                numbers.push_back({p.x, p.text});
            }
        EXPECT_EQ(numbers, c.numbers);

        const auto back = QuadsOf(kTgaBase + TgaSlot::HealthGaugeBack);
        const auto fill = QuadsOf(kTgaBase + TgaSlot::HealthGaugeFill);
        const auto over = QuadsOf(kTgaBase + TgaSlot::HealthGaugeOver);
        ASSERT_EQ(back.size(), 1u);
        ASSERT_EQ(fill.size(), 1u);
        ExpectRect(back[0], -30, 0, 170, 200);
        ExpectBlend(back[0], GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        ExpectRect(fill[0], -30, 0, 170, c.fillTop);
        EXPECT_FLOAT_EQ(fill[0].t0, 0);
        EXPECT_FLOAT_EQ(fill[0].t1, c.fillTop / 200);
        ExpectBlend(fill[0], GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (c.overTop < 0) {
            EXPECT_TRUE(over.empty());
        } else {
            ASSERT_EQ(over.size(), 1u);
            ExpectRect(over[0], -30, 0, 170, c.overTop);
            EXPECT_FLOAT_EQ(over[0].t1, c.overTop / 200);
        }
        const auto death = PrintsOf("    Death!");
        ASSERT_EQ(death.size(), c.death ? 1u : 0u);
        if (c.death) {
            EXPECT_EQ(death[0].x, 245);
            EXPECT_EQ(death[0].y, 270);
        }
    }
}

TEST_F(HudTest, WeaponStripShowsEachGunsBandColourAndCount) {
    // Per slot: W the selected gun, R another, lower case when it has no ammunition.
    struct Case {
        int32_t weapon;
        int32_t ammo[4];
        const char* looks;
        const char* counts[4];
    };
    const Case cases[] = {
        {1, {12, 30, 0, 0}, "RWrr", {"12", "30", " 0", " 0"}},
        {2, {5, 5, 0, 5}, "RRwR", {" 5", " 5", " 0", " 5"}},
        {0, {400, 0, -3, 0}, "Wrrr", {"400", " 0", "-3", " 0"}},
        {3, {1, 1, 1, 1}, "RRRW", {" 1", " 1", " 1", " 1"}},
        // A gun number outside 0..3 (a bad LAN packet) selects none.
        {7, {1, 1, 1, 1}, "RRRR", {" 1", " 1", " 1", " 1"}},
        {-1, {0, 1, 1, 1}, "rRRR", {" 0", " 1", " 1", " 1"}},
    };
    struct Slot {
        float centreY, t0, t1;
        int countY;
    };
    const Slot slots[4] = {{180, 0.75f, 1.0f, 178}, {130, 0.5f, 0.75f, 128}, {80, 0.25f, 0.5f, 78}, {30, 0, 0.25f, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Player& p = g_players[0];
        p.weapon = c.weapon;
        for (int i = 0; i < 4; ++i) p.ammo[i] = c.ammo[i];
        Redraw();

        const auto bands = QuadsOf(kBmpBase + BmpSlot::WeaponStrip);
        ASSERT_EQ(bands.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const char look = c.looks[i];
            const float level = (look == 'W' || look == 'R') ? 1.0f : 0.35f;
            const bool white = look == 'W' || look == 'w';
            ExpectRect(bands[i], 730, slots[i].centreY - 35, 800, slots[i].centreY + 35);
            EXPECT_FLOAT_EQ(bands[i].s0, 0);
            EXPECT_FLOAT_EQ(bands[i].s1, 1);
            EXPECT_FLOAT_EQ(bands[i].t0, slots[i].t0);
            EXPECT_FLOAT_EQ(bands[i].t1, slots[i].t1);
            ExpectBlend(bands[i], GL_SRC_ALPHA, GL_ONE);
            ExpectColor(bands[i].color, level, white ? level : 0, white ? level : 0, level);

            const TextPrint* count = nullptr;
            for (const TextPrint& t : s_prints)
                if (t.x == 660 && t.y == slots[i].countY) count = &t;
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->text, c.counts[i]);
            EXPECT_EQ(count->font, TextFont::LargeFont);
            EXPECT_EQ(count->half, 1);
            ExpectColor(count->color, 1, white ? 1 : 0, white ? 1 : 0, level);
        }
        // The override ends with the strip: later large text is opaque red again.
        EXPECT_EQ(g_largeTextOverride, 0);
        EXPECT_EQ(g_largeTextWhite, 0);
        EXPECT_FLOAT_EQ(g_largeTextAlpha, 1.0f);
        const auto counter = PrintsOf("ZOMBIES 0/100");
        ASSERT_EQ(counter.size(), 1u);
        ExpectColor(counter[0].color, 1, 0, 0, 1);
    }
}

TEST_F(HudTest, PickupMessagesShowByKindAndTimerAndRunDown) {
    struct Line {
        const char* text;
        int y;
        bool white;
    };
    struct Case {
        float ammoTimer, healthTimer;
        int32_t kind;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {1.0f, 0, 0, {{"    + Ammo", 450, true}}},
        {0.5f, 0.8f, 0, {{"    + Ammo", 450, false}, {"  +25 Health", 470, true}}},
        // A small health pack taken while the ammunition message runs hides it.
        {0.9f, 0.7f, 1, {{"  +15 Health", 490, false}}},
        {0, 0.71f, 2, {{"  +10 Health", 510, true}}},
        {0.3f, 0, 2, {}},
        {0, 0, 0, {}},
        {-0.4f, -0.4f, 0, {}},
    };
    g_frameTime = 2.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.ammoTimer);
        g_ammoMessageTimer = c.ammoTimer;
        g_healthMessageTimer = c.healthTimer;
        g_pickupMessageKind = c.kind;
        Redraw();

        std::vector<TextPrint> small;
        for (const TextPrint& p : s_prints)
            if (p.font == TextFont::SmallFont) small.push_back(p);
        ASSERT_EQ(small.size(), c.lines.size());
        for (size_t i = 0; i < small.size(); ++i) {
            const Line& line = c.lines[i];
            EXPECT_EQ(small[i].text, line.text);
            EXPECT_EQ(small[i].x, 335);
            EXPECT_EQ(small[i].y, line.y);
            EXPECT_EQ(small[i].half, 1);
            EXPECT_FLOAT_EQ(small[i].brightness, line.y == 450 ? c.ammoTimer : c.healthTimer);
            if (line.white) ExpectColor(small[i].color, 1, 1, 1, 1);
            else ExpectColor(small[i].color, 0, 0.85f, 0, 1);
        }
        // Both run down on every call, shown or not, with no floor.
        EXPECT_FLOAT_EQ(g_ammoMessageTimer, c.ammoTimer - 0.005f);
        EXPECT_FLOAT_EQ(g_healthMessageTimer, c.healthTimer - 0.005f);
    }
}

TEST_F(HudTest, APickupMessageLastsFiveSecondsAndIsWhiteForTheFirstOneAndAHalf) {
    g_frameTime = 1.0f;  // 10 ms frames
    g_ammoMessageTimer = 1.0f;
    g_pickupMessageKind = 0;
    int shown = 0, white = 0;
    for (int frame = 0; frame < 700; ++frame) {
        Redraw();
        for (const TextPrint& p : PrintsOf("    + Ammo")) {
            ++shown;
            white += p.color[1] == 1.0f;
        }
    }
    EXPECT_NEAR(shown * 0.01, 5.0, 0.011);
    EXPECT_NEAR(white * 0.01, 1.45, 0.011);
}

TEST_F(HudTest, DamageOverlayPulsesAndTakesAPictureAtEachWrap) {
    const uint32_t pictures[4] = {kTgaBase + TgaSlot::DamageFlash0, kTgaBase + TgaSlot::DamageFlash1,
                                  kTgaBase + TgaSlot::DamageFlash2, kTgaBase + TgaSlot::DamageFlash3};
    auto overlays = [&] {
        std::vector<ScreenQuad> found;
        for (const Drawn& d : s_quads)
            for (uint32_t picture : pictures)
                if (d.quad.texture == picture) found.push_back(d.quad);
        return found;
    };
    // Each picture by its number, full screen, blended with the pulse.
    Player& p = g_players[0];
    p.hurtFlash = 1.0f;
    g_frameTime = 1.0f;
    for (int image = 0; image < 4; ++image) {
        g_damageFlashImage = image;
        g_damageFlashPhase = 1.0f;
        Redraw();
        const auto drawn = overlays();
        ASSERT_EQ(drawn.size(), 1u) << image;
        EXPECT_EQ(drawn[0].texture, pictures[image]);
        ExpectRect(drawn[0], 0, 0, 800, 600);
        ExpectBlend(drawn[0], GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_NEAR(drawn[0].color[3], std::sin(1.04), 1e-5);
    }

    // 0.04 a hundredth of a second; past pi the phase starts over with a fresh picture.
    GameSrand(99);
    const int fresh = GameRand() % 4;
    GameSrand(99);
    p.hurtFlash = 0.5f;
    g_damageFlashImage = 2;
    g_damageFlashPhase = 3.0f;
    struct Step {
        float hurtFlash, phase;
        int image;  // -1: nothing drawn
    };
    const Step steps[] = {
        {0.5f, 3.04f, 2}, {0.5f, 3.08f, 2}, {0.5f, 3.12f, 2}, {0.5f, 0, fresh}, {0.5f, 0.04f, fresh},
        // No flash: nothing drawn and nothing moves; the next flash goes on from there.
        {0, 0.04f, -1}, {-0.2f, 0.04f, -1}, {0.8f, 0.08f, fresh},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.phase);
        p.hurtFlash = s.hurtFlash;
        Redraw();
        EXPECT_NEAR(g_damageFlashPhase, s.phase, 1e-5);
        const auto drawn = overlays();
        if (s.image < 0) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_EQ(g_damageFlashImage, fresh);
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].texture, pictures[s.image]);
        EXPECT_NEAR(drawn[0].color[3], std::sin(s.phase) * s.hurtFlash, 1e-5);
    }
}

TEST_F(HudTest, LevelOutcomeByGameMode) {
    struct Case {
        int32_t mode;
        float health;
        int32_t kills, target;
        float endTimer, deathTimer;
        float wonAlpha;   // below 0: no level-won picture
        float fadeAlpha;  // below 0: no death fade
        int deathY;       // 0: no death text
        const char* counter;
        bool radar;
    };
    const Case cases[] = {
        {GameMode::SinglePlayer, 80, 3, 500, 0, 0, -1, -1, 0, "ZOMBIES 3/500", true},
        {GameMode::SinglePlayer, 0.5f, 3, 500, 0, 0.7f, -1, -1, 270, "ZOMBIES 3/500", true},
        {GameMode::SinglePlayer, 80, 15, 15, 1.0f, 0, 0.5f, -1, 0, "ZOMBIES 15/15", true},
        {GameMode::SinglePlayer, 1, 16, 15, 2.0f, 0, 1.0f, -1, 270, "ZOMBIES 16/15", true},
        {GameMode::Host, 0, 2, 500, 0, 0.4f, -1, 0.4f, 280, "ZOMBIES 2/500", false},
        {GameMode::Client, 60, 20, 15, 0.6f, 0, 0.3f, -1, 0, "ZOMBIES 20/15", false},
        {GameMode::Client, -3, 0, 500, 0, 1.0f, -1, 1.0f, 280, "ZOMBIES 0/500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        SCOPED_TRACE(c.mode);
        g_gameMode = c.mode;
        Player& p = g_players[0];
        p.health = c.health;
        p.deathTimer = c.deathTimer;
        g_levelKills = c.kills;
        g_killTarget = c.target;
        g_levelEndTimer = c.endTimer;
        Redraw();

        ExpectOverlay(kBmpBase + BmpSlot::RoundWonOverlay, c.wonAlpha, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        ExpectOverlay(kBmpBase + BmpSlot::FadeOverlay, c.fadeAlpha, GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        const auto death = PrintsOf("    Death!");
        ASSERT_EQ(death.size(), c.deathY ? 1u : 0u);
        if (c.deathY) {
            EXPECT_EQ(death[0].x, 245);
            EXPECT_EQ(death[0].y, c.deathY);
            EXPECT_EQ(death[0].half, 1);
        }
        const auto wonText = PrintsOf("   Zombies killed!");
        ASSERT_EQ(wonText.size(), c.wonAlpha < 0 ? 0u : 1u);
        if (!wonText.empty()) {
            EXPECT_EQ(wonText[0].x, 230);
            EXPECT_EQ(wonText[0].y, 315);
        }
        const auto counter = PrintsOf(c.counter);
        ASSERT_EQ(counter.size(), 1u);
        EXPECT_EQ(counter[0].font, TextFont::LargeFont);
        EXPECT_EQ(counter[0].x, 550);
        EXPECT_EQ(counter[0].y, 575);
        EXPECT_EQ(counter[0].half, 1);
        EXPECT_EQ(QuadsOf(kBmpBase + BmpSlot::Radar).size(), c.radar ? 1u : 0u);
    }
}

TEST_F(HudTest, RadarShowsNearbyLiveMonstersAroundTheView) {
    const Vector3 player(20, 0, -30);
    const float edge = 61.0f / 1.75f;  // a scaled offset of exactly 61
    struct Case {
        const char* what;
        Vector3 view, offset;
        int32_t team;
        float health;
        bool shown;
        float x, y;  // where the dot lands on the screen
    };
    const Case cases[] = {
        {"ahead, looking +z", Vector3(0, 0, 1), Vector3(0, 0, 10), 2, 100, true, 64, 553.5f},
        {"to the left, looking +z", Vector3(0, 0, 1), Vector3(10, 0, 0), 2, 100, true, 46.5f, 536},
        {"behind, looking +z", Vector3(0, 0, 1), Vector3(0, 0, -10), 2, 100, true, 64, 518.5f},
        {"ahead, looking +x", Vector3(1, 0, 0), Vector3(10, 0, 0), 2, 100, true, 64, 553.5f},
        {"to the right, looking +x", Vector3(1, 0, 0), Vector3(0, 0, 10), 2, 100, true, 81.5f, 536},
        {"ahead, looking down along +x", Vector3(0.6f, -0.8f, 0), Vector3(10, 0, 0), 2, 100, true, 64, 553.5f},
        {"to the right, looking -z", Vector3(0, 0, -1), Vector3(10, 0, 0), 2, 100, true, 81.5f, 536},
        {"ahead on the diagonal", Vector3(1, 0, 1), Vector3(10, 0, 10), 2, 100, true, 64, 536 + 17.5f * std::sqrt(2.0f)},
        {"high above, ahead", Vector3(0, 0, 1), Vector3(0, 50, 10), 2, 100, true, 64, 553.5f},
        {"a monster of team 1", Vector3(0, 0, 1), Vector3(0, 0, 10), 1, 100, true, 64, 553.5f},
        {"just inside the window", Vector3(0, 0, 1), Vector3(std::nextafter(edge, 0.0f), 0, 0), 2, 100, true,
         64 - 61, 536},
        {"on the window's edge along x", Vector3(0, 0, 1), Vector3(edge, 0, 0), 2, 100, false, 0, 0},
        {"on the window's edge along z", Vector3(0, 0, 1), Vector3(0, 0, edge), 2, 100, false, 0, 0},
        {"near in x, far in z", Vector3(0, 0, 1), Vector3(1, 0, 40), 2, 100, false, 0, 0},
        {"dead", Vector3(0, 0, 1), Vector3(0, 0, 10), 2, 0, false, 0, 0},
        {"parked", Vector3(0, 0, 1), Vector3(0, 0, 10), 2, -100, false, 0, 0},
        {"out of play (team 0)", Vector3(0, 0, 1), Vector3(0, 0, 10), 0, 100, false, 0, 0},
        {"team 3", Vector3(0, 0, 1), Vector3(0, 0, 10), 3, 100, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& p = world_->PlacePlayer(player, c.view);
        p.health = 100;
        Monster& m = world_->PlaceMonster(5, player + c.offset, c.health);
        m.team = c.team;
        // The radar reads the body, not the monster's own copy of its position.
        m.position = Vector3(0, 0, 0);
        Redraw();

        std::vector<Drawn> dots;
        bool pastCentre = false;
        for (const Drawn& d : s_quads) {
            const bool dot = d.quad.texture == kBmpBase + BmpSlot::RadarDotTeam1 ||
                             d.quad.texture == kBmpBase + BmpSlot::RadarDotTeam2;
            if (dot && pastCentre) dots.push_back(d);
            pastCentre = pastCentre || dot;
        }
        ASSERT_EQ(dots.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        ExpectRect(dots[0].quad, -2, -2, 2, 2);
        EXPECT_EQ(dots[0].quad.texture, kBmpBase + (c.team == 1 ? BmpSlot::RadarDotTeam1 : BmpSlot::RadarDotTeam2));
        EXPECT_NEAR(dots[0].centreX, c.x, 0.01);
        EXPECT_NEAR(dots[0].centreY, c.y, 0.01);
    }
}

TEST_F(HudTest, RadarSkipsAMonsterWithoutABody) {
    // A LAN game's monster records have no bodies; single player after one must not read them.
    Monster& m = world_->PlaceMonster(2, Vector3(20, 0, -20));
    m.body = nullptr;
    Redraw();
    int dots = 0;
    for (const Drawn& d : s_quads) dots += d.quad.texture == kBmpBase + BmpSlot::RadarDotTeam2;
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(QuadsOf(kBmpBase + BmpSlot::Radar).size(), 1u);
}

TEST_F(HudTest, LanGamesShowBothPlayersFragsUnderTheirLabels) {
    g_hostPacket.frags[0] = 3;
    g_hostPacket.frags[1] = 12;
    for (int32_t mode : {GameMode::SinglePlayer, GameMode::Host, GameMode::Client}) {
        SCOPED_TRACE(mode);
        g_gameMode = mode;
        Redraw();
        const bool lan = mode != GameMode::SinglePlayer;
        const auto host = PrintsOf("Host         :  3");
        const auto guest = PrintsOf("Guest        : 12");
        const auto colons = PrintsOf("             :");
        ASSERT_EQ(host.size(), lan ? 1u : 0u);
        ASSERT_EQ(guest.size(), lan ? 1u : 0u);
        ASSERT_EQ(colons.size(), lan ? 2u : 0u);
        if (!lan) continue;
        // The labels in their stored glyphs, a plain colon laid over the fourteenth cell of each.
        EXPECT_EQ(host[0].font, TextFont::LargeFont);
        EXPECT_EQ(host[0].half, 0);
        EXPECT_EQ(host[0].x, 10);
        EXPECT_EQ(host[0].y, 570);
        EXPECT_EQ(guest[0].half, 0);
        EXPECT_EQ(guest[0].y, 540);
        EXPECT_EQ(colons[0].half, 1);
        EXPECT_EQ(colons[0].y, 570);
        EXPECT_EQ(colons[1].y, 540);
        EXPECT_EQ(colons[1].x, 10);
    }
    g_hostPacket.frags[0] = g_hostPacket.frags[1] = 0;
}

TEST_F(HudTest, RadarDotsBlendOnlyWhileTheWeaponChanges) {
    struct Case {
        float weaponRaise;
        int32_t team;
        bool blended;
        uint32_t centreDot;
    };
    const Case cases[] = {
        {1.0f, 1, false, kBmpBase + BmpSlot::RadarDotTeam1},
        {0.95f, 2, false, kBmpBase + BmpSlot::RadarDotTeam2},
        {0.9f, 1, true, kBmpBase + BmpSlot::RadarDotTeam1},
        {-0.5f, 0, true, kBmpBase + BmpSlot::RadarDotTeam2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponRaise);
        Player& p = g_players[0];
        p.weaponRaise = c.weaponRaise;
        p.team = c.team;
        world_->PlaceMonster(0, p.position + Vector3(0, 0, 10));
        Redraw();

        size_t radar = 0;
        while (radar < s_quads.size() && s_quads[radar].quad.texture != kBmpBase + BmpSlot::Radar) ++radar;
        ASSERT_EQ(s_quads.size(), radar + 3) << "the radar, its centre dot and one monster come last";
        const ScreenQuad& disc = s_quads[radar].quad;
        ExpectRect(disc, -64, -64, 64, 64);
        EXPECT_FLOAT_EQ(s_quads[radar].centreX, 64);
        EXPECT_FLOAT_EQ(s_quads[radar].centreY, 536);
        ExpectBlend(disc, GL_SRC_ALPHA, GL_ONE);
        ExpectColor(disc.color, 1, 1, 1, 1);
        const ScreenQuad& centre = s_quads[radar + 1].quad;
        EXPECT_EQ(centre.texture, c.centreDot);
        ExpectRect(centre, -2, -2, 2, 2);
        EXPECT_FLOAT_EQ(s_quads[radar + 1].centreX, 64);
        EXPECT_FLOAT_EQ(s_quads[radar + 1].centreY, 536);
        for (size_t i = radar + 1; i < s_quads.size(); ++i) {
            EXPECT_EQ(s_quads[i].quad.blend, c.blended);
            if (c.blended) ExpectBlend(s_quads[i].quad, GL_SRC_ALPHA, GL_ONE);
        }
    }
}
