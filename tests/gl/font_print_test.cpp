// Both bitmap fonts printed over a hand-made glyph sheet and read back: glyph cells, halves,
// advances, colours and alpha, the GL state a print leaves, and the recorder of prints.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "render/debug_overlay.h"
#include "render/fonts.h"
#include "render/textures.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/texture_test_files.h"

using namespace texture_test;

namespace {

// A 256 x 256 sheet (16-pixel cells) with opaque white in the given glyph cells, as a 32-bit TGA.
std::vector<uint8_t> GlyphSheet(const std::vector<int>& litGlyphs) {
    const int size = 256, cell = 16;
    std::vector<uint8_t> topDown(size_t(size) * size * 4, 0);
    for (int g : litGlyphs)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                uint8_t* p = &topDown[(size_t((g / 16) * cell + y) * size + (g % 16) * cell + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    std::vector<uint8_t> file;  // B,G,R,A, bottom row of the picture first
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &topDown[(size_t(y) * size + x) * 4];
            file.insert(file.end(), {p[2], p[1], p[0], p[3]});
        }
    return TgaFile(size, size, 32, file, 8);
}

std::vector<TextPrint> s_prints;
void Record(const TextPrint& print) { s_prints.push_back(print); }

class FontTest : public GlTest {
protected:
    static void SetUpTestSuite() {
        GlTest::SetUpTestSuite();
        TempDir dir;
        InDir in(dir.Root());
        // '#' in half 1, 'H' in half 0, and the space of half 1.
        dir.Write("base/textures/tex07.tga", GlyphSheet({'#' - 32 + 128, 'H' - 32, 128}));
        LoadTgaTextureTable();
        BuildSmallFont();
        BuildLargeFont();
    }
    static void TearDownTestSuite() {
        DeleteSmallFont();
        DeleteLargeFont();
        ReleaseTgaTextureTable();
    }
    void SetUp() override {
        GlTest::SetUp();
        // One virtual unit a pixel: the window shows the bottom-left 256 x 256 of the 800 x 600 screen.
        glViewport(0, 0, 800, 600);
        glEnable(GL_TEXTURE_2D);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
        g_largeTextOverride = 0;
        g_largeTextWhite = 0;
        g_largeTextAlpha = 1.0f;
        s_prints.clear();
        SetTextPrintRecorder(nullptr);
    }
    void TearDown() override {
        SetTextPrintRecorder(nullptr);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    static void ExpectRgb(int x, int y, int r, int g, int b, const char* what) {
        const std::vector<uint8_t> p = ReadPixel(x, y);
        EXPECT_NEAR(p[0], r, 2) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[1], g, 2) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[2], b, 2) << what << " at " << x << "," << y;
    }
    static bool Lit(int x, int y) {
        const std::vector<uint8_t> p = ReadPixel(x, y);
        return p[0] + p[1] + p[2] > 60;
    }
};

}  // namespace

TEST_F(FontTest, EachHalfDrawsItsOwnRowsOfTheSheet) {
    PrintSmallText(20, 20, 0.0f, 1, "#");    // glyph 131: lit
    PrintSmallText(60, 20, 0.0f, 0, "#");    // glyph 3: empty
    PrintSmallText(100, 20, 0.0f, 0, "H");   // glyph 40: lit
    PrintSmallText(140, 20, 0.0f, 1, "H");   // glyph 168: empty
    PrintSmallText(180, 20, 0.0f, 5, "#");   // half 5 prints like half 1
    PrintSmallText(20, 60, 0.0f, 1, " ");    // a space draws its own cell, glyph 128
    EXPECT_TRUE(Lit(29, 29));
    EXPECT_FALSE(Lit(69, 29));
    EXPECT_TRUE(Lit(109, 29));
    EXPECT_FALSE(Lit(149, 29));
    EXPECT_TRUE(Lit(189, 29));
    EXPECT_TRUE(Lit(29, 69));
    SaveFrame("font_halves");
}

TEST_F(FontTest, GlyphsAreSquaresThatAdvanceLessThanTheirWidth) {
    // Small: 18 x 18 quads every 10 units; large: 24 x 24 every 18.
    PrintSmallText(20, 100, 0.0f, 1, "#H#");
    PrintLargeText(20, 150, 1, "#H#");
    EXPECT_TRUE(Lit(21, 101));
    EXPECT_FALSE(Lit(19, 110));
    EXPECT_TRUE(Lit(37, 116));   // end of the first glyph
    EXPECT_FALSE(Lit(39, 110));  // between the first and the third glyph: the blank 'H' of half 1
    EXPECT_TRUE(Lit(45, 110));   // the third glyph starts at 40
    EXPECT_TRUE(Lit(57, 110));
    EXPECT_FALSE(Lit(59, 110));
    EXPECT_FALSE(Lit(30, 119));  // 18 high
    EXPECT_TRUE(Lit(21, 151));
    EXPECT_TRUE(Lit(43, 173));   // 24 wide and high
    EXPECT_FALSE(Lit(50, 160));
    EXPECT_TRUE(Lit(57, 160));   // third glyph at 56
    EXPECT_TRUE(Lit(79, 160));
    EXPECT_FALSE(Lit(81, 160));
    EXPECT_FALSE(Lit(30, 175));
    // A byte without a glyph prints as a blank of the same width.
    PrintSmallText(120, 100, 0.0f, 1, "\x01#");
    EXPECT_TRUE(Lit(125, 110));
    EXPECT_TRUE(Lit(145, 110));
    SaveFrame("font_advance");
}

TEST_F(FontTest, SmallTextIsGreenBelowBrightnessPointSevenOneAndWhiteFromIt) {
    PrintSmallText(20, 20, 0.70f, 1, "#");
    PrintSmallText(60, 20, 0.71f, 1, "#");
    PrintSmallText(100, 20, 5.0f, 1, "#");
    ExpectRgb(29, 29, 0, 217, 0, "0.70");
    ExpectRgb(69, 29, 255, 255, 255, "0.71");
    ExpectRgb(109, 29, 255, 255, 255, "5.0");
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_EQ(color[1], 1.0f);  // the small print ends in white
    EXPECT_EQ(color[0], 1.0f);
}

TEST_F(FontTest, LargeTextIsRedUnlessTheOverrideSaysOtherwise) {
    struct Case {
        uint8_t override_, white;
        float alpha;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 0, 1.0f, 255, 0, 0},     // plain red
        {0, 1, 0.35f, 255, 0, 0},    // white without the override: opaque red
        {1, 0, 0.35f, 89, 0, 0},     // red at alpha 0.35 over black
        {1, 1, 0.35f, 89, 89, 89},   // white at alpha 0.35
        {2, 1, 0.35f, 255, 0, 0},    // the override counts only when exactly 1
        {1, 2, 1.0f, 255, 0, 0},
    };
    int x = 10;
    for (const Case& c : cases) {
        g_largeTextOverride = c.override_;
        g_largeTextWhite = c.white;
        g_largeTextAlpha = c.alpha;
        PrintLargeText(x, 20, 1, "#");
        ExpectRgb(x + 12, 32, c.r, c.g, c.b, "large colour");
        GLfloat color[4];
        glGetFloatv(GL_CURRENT_COLOR, color);  // the large print leaves its colour current
        EXPECT_FLOAT_EQ(color[3], c.override_ == 1 ? c.alpha : 1.0f);
        x += 40;
    }
}

TEST_F(FontTest, TextBlendsOverWhatIsOnScreen) {
    // A grey quad under half-transparent white text: 0.35 x 255 + 0.65 x 100.
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4f(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1);
    glRecti(0, 0, 100, 100);
    glEnable(GL_TEXTURE_2D);
    g_largeTextOverride = 1;
    g_largeTextWhite = 1;
    g_largeTextAlpha = 0.35f;
    PrintLargeText(20, 20, 1, "#");
    ExpectRgb(32, 32, 154, 154, 154, "blended");
    ExpectRgb(60, 60, 100, 100, 100, "untouched");
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(FontTest, PrintRestoresBothMatricesAndLeavesTheDocumentedState) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 50);
    GLfloat projection[16], modelview[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(3, 4, -5);
    glRotatef(30, 0, 1, 0);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    GLint projectionDepth = 0, modelviewDepth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelviewDepth);

    for (int font = 0; font < 2; ++font) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        if (font == 0)
            PrintSmallText(10, 10, 1.0f, 1, "Score %d", 12);
        else
            PrintLargeText(10, 10, 1, "Score %d", 12);
        GLint mode = 0, src = 0, dst = 0, depthNow = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW) << font;
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depthNow);
        EXPECT_EQ(depthNow, projectionDepth) << font;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthNow);
        EXPECT_EQ(depthNow, modelviewDepth) << font;
        GLfloat now[16];
        glGetFloatv(GL_PROJECTION_MATRIX, now);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(now[i], projection[i]) << font;
        glGetFloatv(GL_MODELVIEW_MATRIX, now);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(now[i], modelview[i]) << font;
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        EXPECT_EQ(src, GL_ONE);
        EXPECT_EQ(dst, GL_ONE);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));  // texturing is the caller's
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
}

TEST_F(FontTest, NullFormatDrawsNothingAndTouchesNoState) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glColor4f(0.25f, 0.5f, 0.75f, 0.5f);
    SetTextPrintRecorder(Record);
    const char* none = nullptr;
    PrintSmallText(20, 20, 1.0f, 1, none);
    PrintLargeText(20, 20, 1, none);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_FLOAT_EQ(color[0], 0.25f);
    EXPECT_FLOAT_EQ(color[3], 0.5f);
    EXPECT_TRUE(s_prints.empty());
    EXPECT_FALSE(Lit(29, 29));
    glDisable(GL_BLEND);
}

TEST_F(FontTest, RecorderSeesEachPrintAndLongTextsStopAt255Characters) {
    SetTextPrintRecorder(Record);
    PrintSmallText(338, 360, 1.0f, 3, " Dreadfall");
    PrintSmallText(10, 20, 0.2f, 0, "%s:%2i", "ab", 7);
    g_largeTextOverride = 1;
    g_largeTextAlpha = 0.35f;
    PrintLargeText(660, 178, 1, "%2i", 45);
    const std::string longText(300, 'x');
    PrintSmallText(0, 0, 0.0f, 1, "%s", longText.c_str());
    ASSERT_EQ(s_prints.size(), 4u);

    EXPECT_EQ(s_prints[0].font, TextFont::SmallFont);
    EXPECT_EQ(s_prints[0].x, 338);
    EXPECT_EQ(s_prints[0].y, 360);
    EXPECT_EQ(s_prints[0].half, 1);
    EXPECT_EQ(s_prints[0].text, " Dreadfall");
    EXPECT_EQ(s_prints[0].color[0], 1.0f);

    EXPECT_EQ(s_prints[1].text, "ab: 7");
    EXPECT_EQ(s_prints[1].half, 0);
    EXPECT_FLOAT_EQ(s_prints[1].brightness, 0.2f);
    EXPECT_FLOAT_EQ(s_prints[1].color[1], 0.85f);
    EXPECT_EQ(s_prints[1].color[0], 0.0f);

    EXPECT_EQ(s_prints[2].font, TextFont::LargeFont);
    EXPECT_EQ(s_prints[2].text, "45");
    EXPECT_FLOAT_EQ(s_prints[2].color[3], 0.35f);
    EXPECT_EQ(s_prints[2].color[1], 0.0f);

    EXPECT_EQ(s_prints[3].text, std::string(255, 'x'));
}

TEST_F(FontTest, DebugOverlayPrintsTruncatedValuesInThreeLines) {
    SetTextPrintRecorder(Record);
    glEnable(GL_LIGHTING);
    DrawDebugOverlay(59.9f, 0.23f, 1.4f);
    ASSERT_EQ(s_prints.size(), 3u);
    EXPECT_EQ(s_prints[0].text, "FPS:59");
    EXPECT_EQ(s_prints[0].x, 670);
    EXPECT_EQ(s_prints[0].y, 500);
    EXPECT_FLOAT_EQ(s_prints[0].color[1], 0.85f);  // 0.7: the small font's green
    EXPECT_EQ(s_prints[1].text, "Int:230");
    EXPECT_EQ(s_prints[1].y, 450);
    EXPECT_EQ(s_prints[1].color[0], 1.0f);
    EXPECT_EQ(s_prints[2].text, "Gamma:1400");
    EXPECT_EQ(s_prints[2].y, 430);
    for (const TextPrint& p : s_prints) EXPECT_EQ(p.half, 1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

TEST_F(FontTest, DeletingAFontFreesItsLists) {
    const uint32_t small = g_smallFontBase, large = g_largeFontBase;
    EXPECT_TRUE(glIsList(small + 255));
    DeleteSmallFont();
    DeleteLargeFont();
    EXPECT_FALSE(glIsList(small));
    EXPECT_FALSE(glIsList(large + 255));
    BuildSmallFont();
    BuildLargeFont();
}
