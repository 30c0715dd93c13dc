// One menu frame of each screen the menus reach, drawn with the baked pictures and fonts: every quad
// (picture, rectangle on the 800 x 600 screen, blending) and every text in drawing order, the highlight of
// the hovered item, the fade-in, the cursor sprite, the GL state left behind, and a few pixels.
#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/menu_mouse.h"
#include "frontend/menu_state.h"
#include "frontend/mission_intro.h"
#include "platform/seams.h"
#include "render/fonts.h"
#include "render/textures.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/menu_frame_fixture.h"

namespace {
// What the frame drew: the fixture's records.
std::vector<PlacedQuad>& s_quads = RecordedQuads();
std::vector<TextPrint>& s_prints = RecordedPrints();

// An item as the screen should show it: button origin, hover slot, label and its place.
struct Item {
    int buttonX, buttonY, slot;
    const char* label;
    int labelX, labelY;
};
// A text that is not an item's label.
struct Text {
    TextFont font;
    int x, y;
    float brightness;
    const char* text;
};
struct ScreenCase {
    const char* name;
    int32_t screen;
    uint32_t background;
    bool backgroundBlended;
    std::vector<Text> title;
    std::vector<Item> items;
    std::vector<Text> after;
};

const TextFont kSmall = TextFont::SmallFont;
const TextFont kLarge = TextFont::LargeFont;

std::vector<ScreenCase> Screens() {
    const uint32_t menu = g_bmpTextures[BmpSlot::MenuBackground], options = g_bmpTextures[BmpSlot::OptionsBackground];
    return {
        {"main menu", ScreenId::MainMenu, menu, true, {},
         {{300, 350, 0, " Dreadfall", 338, 360}, {300, 297, 1, "Quick fight", 338, 307},
          {300, 244, 2, "  Options", 340, 254}, {300, 191, 3, "    Quit", 335, 201}},
         {}},
        {"story menu", ScreenId::StoryMenu, menu, false, {},
         {{300, 350, 0, " New game", 343, 360}, {300, 297, 1, " Continue", 343, 307},
          {300, 244, 2, "   Back", 344, 254}},
         {}},
        {"difficulty menu", ScreenId::DifficultyMenu, menu, false, {{kLarge, 244, 415, 0, "Select difficulty"}},
         {{300, 350, 0, "   Easy", 350, 360}, {300, 297, 1, "  Normal", 348, 307},
          {300, 244, 2, "Nightmare", 350, 254}, {300, 191, 3, "  Back", 354, 201}},
         {}},
        {"quit question", ScreenId::QuitQuestion, options, false, {{kLarge, 150, 320, 0, "Do you really want to quit?"}},
         {{300, 191, 3, "     No", 335, 201}, {300, 138, 4, "    Yes", 339, 148}}, {}},
        {"pause", ScreenId::Pause, menu, false, {{kLarge, 315, 320, 0, "  Pause"}},
         {{300, 191, 0, "  Continue", 342, 201}, {300, 138, 1, "    Exit", 342, 148}}, {}},
        {"options", ScreenId::Options, options, false, {},
         {{150, 70, 0, "    Back", 185, 80}, {450, 70, 1, "   Apply", 485, 80}},
         {{kSmall, 110, 400, 0.7f, "Display resolution"},
          {kSmall, 335, 400, 0.7f, "800x600"},
          {kSmall, 110, 360, 0.7f, "Color depth"},
          {kSmall, 340, 360, 0.7f, "32 bit"},
          {kSmall, 110, 320, 0.7f, "Depth buffer"},
          {kSmall, 340, 320, 0.7f, "24 bit"},
          {kSmall, 530, 400, 0.7f, "Sound"},
          {kSmall, 629, 400, 0.7f, "Yes"},
          {kSmall, 530, 360, 0.7f, "Music"},
          {kSmall, 629, 360, 0.7f, "No"},
          {kSmall, 60, 260, 0.7f, "     Player movement control - buttons with arrows or W S A D"},
          {kSmall, 60, 240, 0.7f, "     The choice of weapons - right mouse button or Q E"},
          {kSmall, 60, 220, 0.7f, "     Fire - left mouse button"}}},
        {"mission intro", ScreenId::MissionIntro, g_splashTextures[SplashSlot::LoadingPicture], true, {},
         {{600, 30, 0, "Next fight", 665, 40}}, {}},
    };
}

class MenuScreenTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        g_resolutionIndex = ResolutionIndex::Res640x480;
        g_screenWidth = 800;
        g_screenHeight = 600;
        g_colorBits = 32;
        g_depthBits = 24;
        g_soundEnabled = 1;
        g_musicEnabled = 0;
        g_frameTime = 2.0f;
        SetVirtualCursor(true, 320, 240);  // (400, 300) of the menu space at 640 x 480
        ResetMenuHover();
        g_menuFadeClock = 5;  // long faded in
        StartRecording();
    }
    void TearDown() override {
        MenuFrameTest::TearDown();
        SetVirtualCursor(false);
        ResetFrontEndGlobals();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    static void ExpectQuad(const PlacedQuad& q, uint32_t texture, float x0, float y0, float x1, float y1, bool blend,
                           int32_t source, int32_t destination, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(q.texture, texture);
        EXPECT_EQ(q.x0, x0);
        EXPECT_EQ(q.y0, y0);
        EXPECT_EQ(q.x1, x1);
        EXPECT_EQ(q.y1, y1);
        EXPECT_EQ(q.blend, blend);
        if (blend) {
            EXPECT_EQ(q.source, source);
            EXPECT_EQ(q.destination, destination);
        }
    }
    static void ExpectPrint(const TextPrint& p, TextFont font, int x, int y, float brightness, const char* text) {
        SCOPED_TRACE(text);
        EXPECT_EQ(p.font, font);
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, y);
        EXPECT_EQ(p.half, 1) << "plain text";
        EXPECT_EQ(p.text, text);
        if (font == kSmall) {
            EXPECT_EQ(p.brightness, brightness);
        }
    }
    // The cursor sprite: the mask multiplied in, the arrow added, centred 20 units below the mapped point.
    static void ExpectCursor(size_t at, float x, float y) {
        ASSERT_EQ(s_quads.size(), at + 2);
        ExpectQuad(s_quads[at], g_bmpTextures[BmpSlot::CursorMask], x - 32, y - 52, x + 32, y + 12, true,
                   GL_DST_COLOR, GL_ZERO, "cursor mask");
        ExpectQuad(s_quads[at + 1], g_bmpTextures[BmpSlot::Cursor], x - 32, y - 52, x + 32, y + 12, true, GL_ONE,
                   GL_ONE, "cursor");
    }
};
}  // namespace

// Every screen with no item hovered, with each item hovered, and with slots the screen does not use.
TEST_F(MenuScreenTest, EachScreenDrawsItsPicturesItemsAndTextsAndTheHoveredItemHighlighted) {
    for (const ScreenCase& s : Screens()) {
        for (int hovered = -1; hovered < kMenuHoverSlots; ++hovered) {
            SCOPED_TRACE(testing::Message() << s.name << ", slot " << hovered << " hovered");
            g_screenState = s.screen;
            g_levelNumber = 1;
            g_introTimer = 0;
            ResetMenuHover();
            g_menuFadeClock = 5;
            if (hovered >= 0) g_menuHover[hovered] = 1;
            GLfloat projection[16];
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glFrustum(-1, 1, -1, 1, 1, 10);
            glGetFloatv(GL_PROJECTION_MATRIX, projection);
            glMatrixMode(GL_MODELVIEW);
            Frame();

            size_t q = 0, t = 0;
            ASSERT_GE(s_quads.size(), 1 + 2 * s.items.size() + 2);
            ExpectQuad(s_quads[q++], s.background, 0, 0, 800, 600, s.backgroundBlended, GL_SRC_ALPHA, GL_ONE,
                       "background");
            EXPECT_EQ(s_quads[0].alpha, 1.0f);
            ASSERT_EQ(s_prints.size(), s.title.size() + s.items.size() + s.after.size());
            for (const Text& x : s.title) ExpectPrint(s_prints[t++], x.font, x.x, x.y, x.brightness, x.text);
            for (const Item& item : s.items) {
                const bool lit = item.slot == hovered;
                const float x = float(item.buttonX), y = float(item.buttonY);
                ExpectQuad(s_quads[q++], g_bmpTextures[BmpSlot::ButtonMask], x - 31, y - 8, x + 233, y + 40, true,
                           GL_DST_COLOR, GL_ZERO, std::string("mask of ") + item.label);
                ExpectQuad(s_quads[q++], g_bmpTextures[lit ? BmpSlot::ButtonHover : BmpSlot::Button], x - 31, y - 8,
                           x + 233, y + 40, true, GL_ONE, GL_ONE, std::string("face of ") + item.label);
                ExpectPrint(s_prints[t++], kSmall, item.labelX, item.labelY, lit ? 1.0f : 0.0f, item.label);
            }
            for (const Text& x : s.after) ExpectPrint(s_prints[t++], x.font, x.x, x.y, x.brightness, x.text);
            ExpectCursor(q, 400, 300);

            // What the frame leaves behind.
            GLfloat now[16], modelview[16];
            glGetFloatv(GL_PROJECTION_MATRIX, now);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(now[i], projection[i]);
            glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(modelview[i], i % 5 == 0 ? 1.0f : 0.0f);
            GLint mode;
            glGetIntegerv(GL_MATRIX_MODE, &mode);
            EXPECT_EQ(mode, GL_MODELVIEW);
            EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
            EXPECT_FALSE(glIsEnabled(GL_BLEND));
        }
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(MenuScreenTest, OptionValuesOutsideARowsListLeaveItsPlaceEmpty) {
    const struct {
        int32_t width, colour, depth;
        uint8_t sound, music;
        std::vector<std::pair<int, const char*>> values;  // x of each value text, in row order
    } cases[] = {
        {640, 16, 16, 0, 1, {{335, "640x480"}, {340, "16 bit"}, {340, "16 bit"}, {629, "No"}, {629, "Yes"}}},
        {1024, 32, 24, 1, 1, {{330, "1024x768"}, {340, "32 bit"}, {340, "24 bit"}, {629, "Yes"}, {629, "Yes"}}},
        {700, 24, 32, 0, 0, {{629, "No"}, {629, "No"}}},
    };
    g_screenState = ScreenId::Options;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        g_screenWidth = c.width;
        g_colorBits = c.colour;
        g_depthBits = c.depth;
        g_soundEnabled = c.sound;
        g_musicEnabled = c.music;
        Frame();
        std::vector<std::pair<int, std::string>> values;
        for (const TextPrint& p : s_prints)
            if (p.y > 300 && p.x >= 330 && p.x != 530) values.push_back({p.x, p.text});
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].first, c.values[i].first);
            EXPECT_EQ(values[i].second, c.values[i].second);
        }
    }
}

TEST_F(MenuScreenTest, AClickFadesTheScreenInOverOneSecondAndTheClockRunsOn) {
    g_screenState = ScreenId::MainMenu;
    g_frameTime = 2.5f;
    const struct {
        float clock;
        bool overlay;
        float alpha;
    } cases[] = {{0, true, 1}, {0.75f, true, 0.25f}, {0.999f, true, 0.001f}, {1.0f, false, 0}, {7.5f, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        g_menuFadeClock = c.clock;
        Frame();
        // Background, four buttons of two quads, the overlay when drawn, the cursor's two quads.
        ASSERT_EQ(s_quads.size(), 1 + 8 + (c.overlay ? 1 : 0) + 2);
        if (c.overlay) {
            const PlacedQuad& o = s_quads[9];
            ExpectQuad(o, g_bmpTextures[BmpSlot::FadeOverlay], 0, 0, 800, 600, true, GL_DST_COLOR,
                       GL_ONE_MINUS_SRC_ALPHA, "overlay");
            EXPECT_NEAR(o.alpha, c.alpha, 1e-6f);
        }
        ExpectCursor(c.overlay ? 10 : 9, 400, 300);
        EXPECT_FLOAT_EQ(g_menuFadeClock, c.clock + 0.025f);
    }

    // Right after a click the whole screen is black but for the cursor; a second later the menu shows.
    ResetMenuHover();
    Frame();
    SaveFrame("menu_fade_start");
    auto bright = [](int x, int y) {
        const std::vector<uint8_t> p = ReadPixel(x, y);
        return p[0] + p[1] + p[2];
    };
    // The window shows the 800 x 600 screen squeezed into 256 x 256: the story button's face, left of
    // its label, at (99, 156).
    EXPECT_LT(bright(99, 156), 10);
    EXPECT_LT(bright(20, 240), 10);
    g_frameTime = 4;
    for (int i = 0; i < 25; ++i) Frame();
    SaveFrame("menu_faded_in");
    EXPECT_GT(bright(99, 156), 60);
}

TEST_F(MenuScreenTest, TheHoveredButtonShowsItsOwnFaceOnScreen) {
    g_screenState = ScreenId::MainMenu;
    g_menuHover[1] = 1;
    Frame();
    SaveFrame("main_menu_quick_fight_hovered");
    // Each button's face left of its label, at (310, 366 - 53k) of the menu space; the plain face is
    // blue-grey, the hovered one red.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::vector<uint8_t> p = ReadPixel(310 * 256 / 800, (366 - 53 * k) * 256 / 600);
        if (k == 1) {
            EXPECT_GT(p[0], p[2] + 40) << "red";
        } else {
            EXPECT_GT(p[2], p[0]) << "blue-grey";
        }
    }
}

TEST_F(MenuScreenTest, AScreenWithoutADrawingShowsTheFadeAndTheCursorOnly) {
    const struct {
        int32_t screen;
        size_t quads;  // the overlay, then the cursor's two
    } cases[] = {{123, 3}, {-4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        g_screenState = c.screen;
        g_menuFadeClock = 0.5f;
        Frame();
        EXPECT_TRUE(s_prints.empty());
        ASSERT_EQ(s_quads.size(), c.quads);
        EXPECT_EQ(s_quads[0].texture, g_bmpTextures[BmpSlot::FadeOverlay]);
        if (c.quads == 3) ExpectCursor(1, 400, 300);
    }
}

// The intro's last frame: past five seconds of a finished campaign it returns to the main menu, and
// that frame still shows the intro picture, its button, the overlay (the return restarted the fade) and
// the cursor.
TEST_F(MenuScreenTest, TheIntroDrawsItsButtonOverThePictureInTheFrameItEnds) {
    g_screenState = ScreenId::MissionIntro;
    g_levelNumber = 9;
    g_introTimer = 4.99f;
    g_menuHover[0] = 1;
    Frame();
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    EXPECT_EQ(g_introTimer, 0);
    ASSERT_EQ(s_quads.size(), 6u);
    EXPECT_EQ(s_quads[0].texture, g_splashTextures[SplashSlot::LoadingPicture]);
    ExpectQuad(s_quads[2], g_bmpTextures[BmpSlot::Button], 569, 22, 833, 70, true, GL_ONE, GL_ONE,
               "the button, no longer hovered");
    ExpectQuad(s_quads[3], g_bmpTextures[BmpSlot::FadeOverlay], 0, 0, 800, 600, true, GL_DST_COLOR,
               GL_ONE_MINUS_SRC_ALPHA, "overlay");
    EXPECT_EQ(s_quads[3].alpha, 1.0f);
    ExpectCursor(4, 400, 300);
    ASSERT_EQ(s_prints.size(), 1u);
    ExpectPrint(s_prints[0], kSmall, 665, 40, 0.0f, "Next fight");
    g_levelNumber = 1;
}
