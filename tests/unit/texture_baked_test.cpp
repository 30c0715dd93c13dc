// The baked pictures read back through the game's readers: every slot is there in the form its
// drawing expects (sizes, alpha, the font sheet's cells, masks, seamless wall textures).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/dib.h"
#include "render/texture_tga.h"
#include "render/textures.h"

namespace {

std::string GamePath(const std::string& relative) { return std::string(MORVALEN_GAME_DIR) + "/" + relative; }

struct FreeBmp {
    void operator()(BmpImage* image) const {
        if (!image) return;
        std::free(image->pixels);
        std::free(image);
    }
};
using Bmp = std::unique_ptr<BmpImage, FreeBmp>;

Bmp ReadBmp(const std::string& relative) { return Bmp(ReadBmpImage(GamePath(relative).c_str())); }

std::string Slot(const char* ext, int slot) {
    char name[64];
    std::snprintf(name, sizeof name, "base/textures/tex%02d.%s", slot, ext);
    return name;
}

// R, G, B of a BMP pixel counted from the bottom-left corner, as the reader hands them out.
const uint8_t* At(const BmpImage& image, int x, int y) { return &image.pixels[(size_t(y) * image.width + x) * 3]; }
float Brightness(const BmpImage& image, int x, int y) {
    const uint8_t* p = At(image, x, y);
    return (p[0] + p[1] + p[2]) / 3.0f;
}

struct Tga {
    TgaImage image{};
    bool ok = false;
    explicit Tga(const std::string& relative) {
        FILE* f = std::fopen(GamePath(relative).c_str(), "rb");
        if (f) {
            ok = ReadTgaImage(f, &image);
            std::fclose(f);
        }
    }
    ~Tga() { std::free(image.pixels); }
    // RGBA of a pixel counted from the bottom-left corner (the rows are stored bottom first).
    const uint8_t* At(int x, int y) const { return &image.pixels[(size_t(y) * image.width + x) * image.components]; }
};

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

TEST(BakedTextures, EveryBmpSlotReadsWithWidthsForPackedRows) {
    for (int slot = 0; slot < kBmpTextureCount; ++slot) {
        Bmp image = ReadBmp(Slot("bmp", slot));
        ASSERT_NE(image, nullptr) << slot;
        EXPECT_EQ(image->width % 4, 0) << slot;
        EXPECT_TRUE(PowerOfTwo(image->width) && PowerOfTwo(image->height)) << slot;
    }
    for (int slot = BmpSlot::SkyBack; slot <= BmpSlot::SkyRight; ++slot) {
        Bmp sky = ReadBmp(Slot("bmp", slot));
        EXPECT_EQ(sky->width, sky->height) << slot;
        EXPECT_GE(sky->width, 512) << slot;
    }
    // The cube map's faces: all the same square size.
    for (const char* face : {"right", "left", "top", "bottom", "back", "front"}) {
        Bmp image = ReadBmp(std::string("textures/") + face + ".bmp");
        ASSERT_NE(image, nullptr) << face;
        EXPECT_EQ(image->width, 256) << face;
        EXPECT_EQ(image->height, 256) << face;
    }
}

TEST(BakedTextures, SolidSlotsHaveTheirColours) {
    struct Case {
        int slot;
        int r, g, b;
    };
    for (const Case& c : {Case{BmpSlot::FadeOverlay, 0, 0, 0}, Case{BmpSlot::RadarDotTeam2, 255, 32, 32},
                          Case{BmpSlot::RadarDotTeam1, 32, 255, 64}}) {
        Bmp image = ReadBmp(Slot("bmp", c.slot));
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p = At(*image, x, y);
                ASSERT_EQ(p[0], c.r) << c.slot;
                ASSERT_EQ(p[1], c.g) << c.slot;
                ASSERT_EQ(p[2], c.b) << c.slot;
            }
    }
}

TEST(BakedTextures, AdditiveAndMaskPicturesAreBlackOrWhiteWhereTheyMustBe) {
    Bmp halo = ReadBmp(Slot("bmp", BmpSlot::LightHalo)), cross = ReadBmp(Slot("bmp", BmpSlot::Crosshair));
    Bmp radar = ReadBmp(Slot("bmp", BmpSlot::Radar));
    for (const BmpImage* image : {halo.get(), cross.get(), radar.get()}) {
        const int w = image->width, h = image->height;
        EXPECT_LT(Brightness(*image, 0, 0), 2);
        EXPECT_LT(Brightness(*image, w - 1, h - 1), 2);
    }
    EXPECT_GT(Brightness(*halo, 64, 64), 250);
    EXPECT_GT(Brightness(*cross, 32, 32), 200);

    // Buttons: the mask keeps the background outside the body and blacks it out inside; the
    // plain and the hovered face differ clearly.
    Bmp mask = ReadBmp(Slot("bmp", BmpSlot::ButtonMask)), plain = ReadBmp(Slot("bmp", BmpSlot::Button)),
        hover = ReadBmp(Slot("bmp", BmpSlot::ButtonHover));
    EXPECT_GT(Brightness(*mask, 0, 0), 250);
    EXPECT_GT(Brightness(*mask, 255, 63), 250);
    EXPECT_LT(Brightness(*mask, 128, 32), 2);
    EXPECT_LT(Brightness(*plain, 0, 0), 2);
    const uint8_t* a = At(*plain, 128, 32);
    const uint8_t* b = At(*hover, 128, 32);
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 60);

    // Cursor: the arrow's tip at (32, 52) from the bottom-left, bright over a black mask.
    Bmp cursor = ReadBmp(Slot("bmp", BmpSlot::Cursor)), cursorMask = ReadBmp(Slot("bmp", BmpSlot::CursorMask));
    EXPECT_GT(Brightness(*cursor, 32, 50), 150);
    EXPECT_LT(Brightness(*cursorMask, 32, 50), 5);
    EXPECT_LT(Brightness(*cursor, 31, 56), 5);  // nothing above the tip
    EXPECT_GT(Brightness(*cursorMask, 31, 56), 250);
    EXPECT_LT(Brightness(*cursor, 5, 5), 2);
    EXPECT_GT(Brightness(*cursorMask, 5, 5), 250);
}

TEST(BakedTextures, WeaponStripHoldsFourIconsOnBlack) {
    Bmp strip = ReadBmp(Slot("bmp", BmpSlot::WeaponStrip));
    ASSERT_EQ(strip->width, 64);
    ASSERT_EQ(strip->height, 256);
    for (int icon = 0; icon < 4; ++icon) {
        // Weapon 0 in the top quarter: the rows from the bottom hold weapon 3 first.
        const int y0 = 256 - 64 * (icon + 1);
        int lit = 0;
        for (int y = y0; y < y0 + 64; ++y)
            for (int x = 0; x < 64; ++x) lit += Brightness(*strip, x, y) > 150;
        EXPECT_GT(lit, 200) << icon;
        EXPECT_LT(lit, 64 * 64 / 2) << icon;
        EXPECT_LT(Brightness(*strip, 1, y0 + 1), 2) << icon;
        EXPECT_LT(Brightness(*strip, 62, y0 + 62), 2) << icon;
    }
}

TEST(BakedTextures, LoadingPictureKeepsTheCornerOfItsTextsPlain) {
    // "Loading..." at (510, 10) and the "Next fight" button from (569, 22) of the 800 x 600 screen.
    Bmp loading = ReadBmp(Slot("bmp", 41));
    const int x0 = 510 * loading->width / 800, y1 = 75 * loading->height / 600;
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = 0; y < y1; ++y)
        for (int x = x0; x < loading->width; ++x) {
            const double v = Brightness(*loading, x, y);
            sum += v;
            squares += v * v;
            ++n;
        }
    const double mean = sum / n, deviation = std::sqrt(squares / n - mean * mean);
    EXPECT_LT(mean, 60);
    EXPECT_LT(deviation, 20);
}

TEST(BakedTextures, EveryTgaSlotReadsAndTheDrawnOnesCarryAlpha) {
    const int drawn[] = {TgaSlot::BloodParticle,   TgaSlot::ImpactMark0,     TgaSlot::ImpactMark1,
                         TgaSlot::ImpactMark2,     TgaSlot::ImpactMark3,     TgaSlot::MuzzleFlash,
                         TgaSlot::Smoke,           TgaSlot::FontGlyphs,      TgaSlot::BloodDecal,
                         TgaSlot::DamageFlash1,    TgaSlot::DamageFlash2,    TgaSlot::DamageFlash3,
                         TgaSlot::HealthGaugeBack, TgaSlot::HealthGaugeFill, TgaSlot::HealthGaugeOver};
    for (int slot = 0; slot < kTgaTextureCount; ++slot) {
        Tga tga(Slot("tga", slot));
        ASSERT_TRUE(tga.ok) << slot;
        EXPECT_TRUE(PowerOfTwo(tga.image.width) && PowerOfTwo(tga.image.height)) << slot;
    }
    for (int slot : drawn) {
        Tga tga(Slot("tga", slot));
        ASSERT_EQ(tga.image.components, 4) << slot;
        int clear = 0, solid = 0;
        for (int y = 0; y < tga.image.height; ++y)
            for (int x = 0; x < tga.image.width; ++x) {
                clear += tga.At(x, y)[3] == 0;
                solid += tga.At(x, y)[3] > 128;
            }
        EXPECT_GT(clear, 0) << slot;
        EXPECT_GT(solid, 0) << slot;
    }
    // Damage overlays leave the centre of the screen clear; effect sprites fade out at the corners.
    for (int slot : {TgaSlot::BloodDecal, TgaSlot::DamageFlash1, TgaSlot::DamageFlash2, TgaSlot::DamageFlash3}) {
        Tga tga(Slot("tga", slot));
        EXPECT_LT(tga.At(tga.image.width / 2, tga.image.height / 2)[3], 40) << slot;
    }
    for (int slot : {TgaSlot::BloodParticle, TgaSlot::ImpactMark0, TgaSlot::ImpactMark1, TgaSlot::ImpactMark2, TgaSlot::ImpactMark3, TgaSlot::MuzzleFlash, TgaSlot::Smoke}) {
        Tga tga(Slot("tga", slot));
        EXPECT_EQ(tga.At(0, 0)[3], 0) << slot;
        EXPECT_GT(tga.At(tga.image.width / 2, tga.image.height / 2)[3], 100) << slot;
    }
}

TEST(BakedTextures, HealthFillReadsWhenCroppedFromTheBottom) {
    // The fill is shown from its bottom edge up to the health fraction: liquid must be there low
    // down and at three quarters, in both fills, over the gauge's own tube.
    Tga back(Slot("tga", TgaSlot::HealthGaugeBack)), fill(Slot("tga", TgaSlot::HealthGaugeFill)), over(Slot("tga", TgaSlot::HealthGaugeOver));
    const int w = fill.image.width, h = fill.image.height;
    for (float f : {0.1f, 0.5f, 0.75f, 0.9f}) {
        const int y = int(f * float(h));
        int fillInk = 0, overInk = 0;
        for (int x = 0; x < w; ++x) {
            fillInk += fill.At(x, y)[3] > 200;
            overInk += over.At(x, y)[3] > 200;
        }
        EXPECT_GT(fillInk, 3) << f;
        EXPECT_GT(overInk, 3) << f;
    }
    // The two fills differ in colour.
    const uint8_t* a = fill.At(w * 183 / 200, h / 2);
    const uint8_t* b = over.At(w * 183 / 200, h / 2);
    EXPECT_GT(std::abs(a[1] - b[1]), 80);
    EXPECT_GT(back.At(w * 183 / 200, h / 2)[3], 0);
}

TEST(BakedTextures, FontSheetHoldsEveryPrintableGlyphInBothHalves) {
    Tga sheet(Slot("tga", TgaSlot::FontGlyphs));
    ASSERT_EQ(sheet.image.width, 512);
    ASSERT_EQ(sheet.image.height, 512);
    ASSERT_EQ(sheet.image.components, 4);
    // Cell g: column g % 16, row g / 16 counted from the top of the picture.
    auto alpha = [&](int glyph, int cx, int cyFromTop) {
        const int x = (glyph % 16) * 32 + cx, yFromTop = (glyph / 16) * 32 + cyFromTop;
        return sheet.At(x, 511 - yFromTop)[3];
    };
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const uint8_t* p = sheet.At(x, y);
            ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << x << "," << y;
        }
    for (int glyph = 0; glyph < 256; ++glyph) {
        const int c = glyph % 128 + 32;
        const bool printable = glyph % 128 < 96 && c > 32 && c < 127;
        int ink = 0, outsideLeftPart = 0, onTheMargin = 0, differs = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int a = alpha(glyph, x, y);
                ink += a > 0;
                outsideLeftPart += a > 0 && x > 18;
                onTheMargin += a > 0 && (x == 0 || y == 0 || x == 31 || y == 31);
                differs += a != alpha(glyph % 128, x, y);
            }
        if (printable) {
            EXPECT_GT(ink, 8) << "glyph " << glyph << " '" << char(c) << "'";
        } else {
            EXPECT_EQ(ink, 0) << "glyph " << glyph;
        }
        EXPECT_EQ(outsideLeftPart, 0) << "glyph " << glyph;
        EXPECT_EQ(onTheMargin, 0) << "glyph " << glyph;
        EXPECT_EQ(differs, 0) << "halves differ at glyph " << glyph;
    }
    // Upright: 'T' has its bar at the top of its cell and 'g' its tail near the bottom.
    auto rowInk = [&](int glyph, int yFromTop) {
        int n = 0;
        for (int x = 0; x < 32; ++x) n += alpha(glyph, x, yFromTop) > 128;
        return n;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < 32; ++y)
        if (rowInk('T' - 32 + 128, y) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GE(top, 0);
    EXPECT_GT(rowInk('T' - 32 + 128, top), 3 * rowInk('T' - 32 + 128, bottom));
    int gBottom = 0;
    for (int y = 0; y < 32; ++y)
        if (rowInk('g' - 32 + 128, y) > 0) gBottom = y;
    EXPECT_GT(gBottom, bottom);  // the descender reaches below the baseline
    EXPECT_GE(gBottom, 26);      // baseline near the bottom of the cell
}

TEST(BakedTextures, WallAndFloorTexturesTileWithoutSeams) {
    for (const char* name :
         {"concrete", "brick", "metal", "crate", "tiles", "dirt", "rock", "planks", "plaster", "asphalt"}) {
        Bmp image = ReadBmp(std::string("base/textures/surfaces/") + name + ".bmp");
        ASSERT_NE(image, nullptr) << name;
        ASSERT_EQ(image->width, 256) << name;
        ASSERT_EQ(image->height, 256) << name;
        // Across the wrap the step between neighbours is no larger than inside the picture.
        auto step = [&](int x0, int y0, int x1, int y1) {
            const uint8_t* a = At(*image, x0, y0);
            const uint8_t* b = At(*image, x1, y1);
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        };
        double wrapX = 0, insideX = 0, wrapY = 0, insideY = 0;
        for (int i = 0; i < 256; ++i) {
            wrapX += step(255, i, 0, i);
            insideX += step(127, i, 128, i);
            wrapY += step(i, 255, i, 0);
            insideY += step(i, 127, i, 128);
        }
        // Per-pixel averages; features that meet a straight line (mortar, grout) may sit on either.
        EXPECT_LT(wrapX / 256, std::max(insideX / 256, 8.0) * 2.5) << name;
        EXPECT_LT(wrapY / 256, std::max(insideY / 256, 8.0) * 2.5) << name;
    }
    Bmp health = ReadBmp("base/textures/objects/health.bmp"), ammo = ReadBmp("base/textures/objects/ammo.bmp");
    ASSERT_NE(health, nullptr);
    ASSERT_NE(ammo, nullptr);
    const uint8_t* centre = At(*health, health->width / 2, health->height / 2);
    EXPECT_GT(centre[0], 180);
    EXPECT_LT(centre[1], 60);  // the red cross
    EXPECT_GT(Brightness(*health, 12, health->height / 2), 200);  // on white
    const uint8_t* olive = At(*ammo, 10, 10);
    EXPECT_GT(olive[1], olive[2] + 20);
}
