// The baked pack through the real texture tables and fonts: a menu frame checked at chosen pixels,
// and a contact sheet of every picture (build/test-pictures/contact_sheet.png) for a person.
#include <GL/gl.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/fonts.h"
#include "render/textures.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/png_writer.h"

namespace {

class BakedPackTest : public GlTest {
protected:
    static void SetUpTestSuite() {
        GlTest::SetUpTestSuite();
        LoadBakedPictures();
        LoadTgaTextureTable();  // the second load of the loading phase
        ASSERT_TRUE(LoadSkyCubeMap());
    }
    static void TearDownTestSuite() { ReleaseBakedPictures(); }
    void SetUp() override {
        GlTest::SetUp();
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 800, 0, 600, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
    }
    // A textured quad in the current projection, texture coordinates 0..1.
    static void Quad(uint32_t texture, float x0, float y0, float x1, float y1) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(x0, y0);
        glTexCoord2f(1, 0);
        glVertex2f(x1, y0);
        glTexCoord2f(1, 1);
        glVertex2f(x1, y1);
        glTexCoord2f(0, 1);
        glVertex2f(x0, y1);
        glEnd();
    }
};

}  // namespace

TEST_F(BakedPackTest, MenuFrameShowsButtonsAndBothFonts) {
    auto drawFrame = [] {
        Quad(g_bmpTextures[BmpSlot::MenuBackground], 0, 0, 800, 600);
        // Two buttons the way the menu draws them: the mask multiplies, the face is added.
        glEnable(GL_BLEND);
        for (int item = 0; item < 2; ++item) {
            const float ox = 300, oy = 350 - 53.0f * item;
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            Quad(g_bmpTextures[BmpSlot::ButtonMask], ox - 31, oy - 8, ox + 233, oy + 40);
            glBlendFunc(GL_ONE, GL_ONE);
            Quad(g_bmpTextures[item == 0 ? BmpSlot::ButtonHover : BmpSlot::Button], ox - 31, oy - 8, ox + 233, oy + 40);
        }
        glDisable(GL_BLEND);
        PrintSmallText(338, 360, 1.0f, 1, " Dreadfall");
        PrintSmallText(338, 307, 0.0f, 1, "Quick fight");
        PrintLargeText(244, 440, 1, "Select difficulty");
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glColor4f(0, 0, 0, 1);
        glRectf(420, 252, 500, 292);
        glEnable(GL_TEXTURE_2D);
        g_largeTextOverride = 1;
        g_largeTextWhite = 1;
        g_largeTextAlpha = 0.35f;
        PrintLargeText(430, 260, 1, "%2i", 45);
        g_largeTextOverride = 0;
        g_largeTextWhite = 0;
        g_largeTextAlpha = 1.0f;
        glDisable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
    };
    // The whole screen squeezed into the window, for a person and for the button colours.
    glViewport(0, 0, kWidth, kHeight);
    drawFrame();
    SaveFrame("baked_menu_frame");
    const std::vector<uint8_t> hot = ReadPixel(500 * 256 / 800, 366 * 256 / 600);
    const std::vector<uint8_t> cold = ReadPixel(500 * 256 / 800, 313 * 256 / 600);
    EXPECT_GT(hot[0], hot[2] + 40);  // the hovered face is warm, the plain one cold
    EXPECT_GE(cold[2], cold[0]);

    // The same frame at one pixel a unit: the window shows the screen from (250, 250).
    const int ox = 250, oy = 250;
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(-ox, -oy, 800, 600);
    drawFrame();
    SaveFrame("baked_menu_frame_detail");
    // Text lands inside its own box, and nothing of it past the box.
    auto countIn = [&](int x0, int y0, int x1, int y1, bool (*match)(const std::vector<uint8_t>&)) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += match(ReadPixel(x - ox, y - oy));
        return n;
    };
    auto white = [](const std::vector<uint8_t>& p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    auto green = [](const std::vector<uint8_t>& p) { return p[1] > 150 && p[0] < 90 && p[2] < 90; };
    auto red = [](const std::vector<uint8_t>& p) { return p[0] > 180 && p[1] < 70 && p[2] < 70; };
    EXPECT_GT(countIn(338, 360, 448, 378, white), 100);  // " Dreadfall": 9 glyphs
    EXPECT_EQ(countIn(452, 360, 470, 378, white), 0);
    EXPECT_GT(countIn(338, 307, 458, 325, green), 100);
    EXPECT_EQ(countIn(462, 300, 480, 330, green), 0);
    EXPECT_GT(countIn(250, 440, 505, 464, red), 300);
    EXPECT_EQ(countIn(250, 468, 505, 480, red), 0);
    // Half-transparent white over black: about 0.35 of full brightness at the most.
    int brightest = 0;
    for (int y = 260; y < 284; ++y)
        for (int x = 430; x < 472; ++x) brightest = std::max(brightest, int(ReadPixel(x - ox, y - oy)[1]));
    EXPECT_GE(brightest, 80);
    EXPECT_LE(brightest, 92);
}

TEST_F(BakedPackTest, ContactSheetOfEveryPicture) {
    struct Tile {
        std::string label;
        uint32_t texture;
        bool alpha;
    };
    std::vector<Tile> tiles;
    char label[32];
    for (int slot = 0; slot < kBmpTextureCount; ++slot) {
        std::snprintf(label, sizeof label, "bmp %02d", slot);
        tiles.push_back({label, g_bmpTextures[slot], false});
    }
    for (int slot = 0; slot < kTgaTextureCount; ++slot) {
        std::snprintf(label, sizeof label, "tga %02d", slot);
        tiles.push_back({label, g_tgaTextures[slot].glName, true});
    }
    for (const char* face : {"right", "left", "top", "bottom", "back", "front"})
        tiles.push_back({std::string("sky ") + face, CreateBmpTexture((std::string("textures/") + face + ".bmp").c_str()), false});
    for (const char* name : {"concrete", "brick", "metal", "crate", "tiles", "dirt", "rock", "planks", "plaster", "asphalt"})
        tiles.push_back({name, CreateBmpTexture((std::string("base/textures/surfaces/") + name + ".bmp").c_str()), false});
    for (const char* name : {"health", "ammo"})
        tiles.push_back({name, CreateBmpTexture((std::string("base/textures/objects/") + name + ".bmp").c_str()), false});

    // Tiles of 128 x 128 pixels, four to a frame, laid out ten to a row of the sheet.
    const int cell = 128, columns = 10, rows = int(tiles.size() + columns - 1) / columns;
    std::vector<uint8_t> sheet(size_t(columns) * cell * rows * cell * 4, 0);
    glViewport(0, 0, 800, 600);  // one unit a pixel: the window shows the screen's bottom-left corner
    for (size_t first = 0; first < tiles.size(); first += 4) {
        glClearColor(0.12f, 0.12f, 0.14f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (size_t i = first; i < first + 4 && i < tiles.size(); ++i) {
            const int cx = int(i - first) % 2 * cell, cy = int(i - first) / 2 * cell;
            const Tile& t = tiles[i];
            ASSERT_NE(t.texture, 0u) << t.label;
            if (t.alpha) {  // a checkerboard shows the transparent parts
                glDisable(GL_TEXTURE_2D);
                for (int k = 0; k < 64; ++k) {
                    const float shade = (k % 8 + k / 8) % 2 ? 0.45f : 0.3f;
                    glColor3f(shade, shade, shade);
                    const float x = float(cx + 8 + (k % 8) * 14), y = float(cy + 14 + (k / 8) * 14);
                    glRectf(x, y, x + 14, y + 14);
                }
                glEnable(GL_TEXTURE_2D);
                glColor4f(1, 1, 1, 1);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
            Quad(t.texture, float(cx + 8), float(cy + 14), float(cx + 120), float(cy + 126));
            glDisable(GL_BLEND);
            PrintSmallText(cx + 6, cy - 2, 1.0f, 1, "%s", t.label.c_str());
            glDisable(GL_DEPTH_TEST);
        }
        const std::vector<uint8_t> frame = ReadFrame();  // rows top to bottom
        for (size_t i = first; i < first + 4 && i < tiles.size(); ++i) {
            const int fx = int(i - first) % 2 * cell, fyTop = kHeight - cell - int(i - first) / 2 * cell;
            const int sx = int(i) % columns * cell, sy = int(i) / columns * cell;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    for (int c = 0; c < 4; ++c)
                        sheet[((size_t(sy + y) * columns * cell) + sx + x) * 4 + c] =
                            c == 3 ? 255 : frame[((size_t(fyTop + y) * kWidth) + fx + x) * 4 + c];
        }
    }
    for (size_t i = kBmpTextureCount + kTgaTextureCount; i < tiles.size(); ++i) glDeleteTextures(1, &tiles[i].texture);
    const std::string dir = std::string(MORVALEN_BINARY_DIR) + "/test-pictures";
    mkdir(dir.c_str(), 0755);
    EXPECT_TRUE(WritePng(dir + "/contact_sheet.png", columns * cell, rows * cell, sheet));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
