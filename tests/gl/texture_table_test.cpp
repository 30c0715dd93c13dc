// Texture uploads and the three tables in a real GL context, against hand-made files in a scratch folder.
#include <GL/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/textures.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/texture_test_files.h"

using namespace texture_test;

namespace {

std::string Slot(const char* ext, int slot) {
    char name[64];
    std::snprintf(name, sizeof name, "base/textures/tex%02d.%s", slot, ext);
    return name;
}

GLint TexParam(GLenum target, GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(target, name, &value);
    return value;
}

GLint LevelParam(GLenum target, GLenum name) {
    GLint value = 0;
    glGetTexLevelParameteriv(target, 0, name, &value);
    return value;
}

// Level 0 of the bound 2D texture (or a cube face) as RGBA bytes.
std::vector<uint8_t> LevelPixels(GLenum target) {
    std::vector<uint8_t> rgba(size_t(LevelParam(target, GL_TEXTURE_WIDTH)) * LevelParam(target, GL_TEXTURE_HEIGHT) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Four distinct colours in a 2 x 2 picture: 6-byte rows, which the default 4-byte unpack alignment misreads.
const std::vector<uint8_t> kQuadBgr = {255, 0, 0, 0, 255, 0, 0, 0, 255, 40, 80, 120};
const std::vector<uint8_t> kQuadRgba = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 120, 80, 40, 255};

class TextureTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // GL's initial value; every upload must set its own
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
};

}  // namespace

TEST_F(TextureTest, TgaLoadMakesAMipmappedTextureInFileRowOrder) {
    TempDir dir;
    const std::string rgb = dir.Write("rgb.tga", TgaFile(2, 2, 24, kQuadBgr));
    const std::string rgba =
        dir.Write("rgba.tga", TgaFile(2, 1, 32, {255, 0, 0, 10, 0, 255, 0, 250}, 8 | 0x20));

    TgaTexture texture;
    ASSERT_TRUE(texture.Load(rgb.c_str(), TextureFilter::Trilinear));
    ASSERT_NE(texture.glName, kNoTexture);
    EXPECT_EQ(texture.components, 3);
    EXPECT_NE(texture.pixels, nullptr);  // the pixels stay with the record
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    EXPECT_EQ(LevelPixels(GL_TEXTURE_2D), kQuadRgba);
    EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(LevelParam(GL_TEXTURE_2D, GL_TEXTURE_ALPHA_SIZE), 0);
    GLint level1Width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1Width);
    EXPECT_EQ(level1Width, 1);

    TgaTexture withAlpha;
    ASSERT_TRUE(withAlpha.Load(rgba.c_str(), TextureFilter::Trilinear));
    EXPECT_EQ(withAlpha.components, 4);
    glBindTexture(GL_TEXTURE_2D, withAlpha.glName);
    EXPECT_GT(LevelParam(GL_TEXTURE_2D, GL_TEXTURE_ALPHA_SIZE), 0);
    EXPECT_EQ(LevelPixels(GL_TEXTURE_2D), (std::vector<uint8_t>{0, 0, 255, 10, 0, 255, 0, 250}));
}

TEST_F(TextureTest, TgaFilterArgumentSetsTheFilters) {
    TempDir dir;
    const std::string file = dir.Write("t.tga", TgaFile(2, 2, 24, kQuadBgr));
    struct Case {
        int filter;
        GLint min, mag;
    };
    // An unknown filter leaves GL's defaults for a new texture.
    for (const Case& c : {Case{int(TextureFilter::Linear), GL_LINEAR, GL_LINEAR},
                          Case{int(TextureFilter::Nearest), GL_NEAREST, GL_NEAREST},
                          Case{7, GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR}}) {
        TgaTexture texture;
        ASSERT_TRUE(texture.Load(file.c_str(), TextureFilter(c.filter)));
        glBindTexture(GL_TEXTURE_2D, texture.glName);
        EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), c.min) << c.filter;
        EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER), c.mag) << c.filter;
    }
}

TEST_F(TextureTest, RefusedTgaLeavesTheRecordAsItWas) {
    TempDir dir;
    const std::string good = dir.Write("good.tga", TgaFile(2, 2, 24, kQuadBgr));
    std::vector<uint8_t> rle = TgaFile(2, 2, 24, kQuadBgr);
    rle[2] = 10;
    const std::vector<std::string> bad = {
        dir.Write("rle.tga", rle), dir.Write("short.tga", TgaFile(2, 2, 24, {1, 2, 3})),
        dir.Write("bpp16.tga", TgaFile(2, 2, 16, std::vector<uint8_t>(16, 1))),
        dir.Write("empty.tga", TgaFile(0, 0, 32, {})), dir.Root() + "/missing.tga"};

    TgaTexture fresh;
    for (const std::string& file : bad) EXPECT_FALSE(fresh.Load(file.c_str(), TextureFilter::Trilinear)) << file;
    EXPECT_EQ(fresh.glName, kNoTexture);
    EXPECT_EQ(fresh.pixels, nullptr);

    TgaTexture loaded;
    ASSERT_TRUE(loaded.Load(good.c_str(), TextureFilter::Trilinear));
    const uint32_t name = loaded.glName;
    const uint8_t* pixels = loaded.pixels;
    for (const std::string& file : bad) EXPECT_FALSE(loaded.Load(file.c_str(), TextureFilter::Trilinear)) << file;
    EXPECT_EQ(loaded.glName, name);
    EXPECT_EQ(loaded.pixels, pixels);
    EXPECT_EQ(loaded.width, 2);
}

TEST_F(TextureTest, ReleaseWithoutDeletingKeepsTheTextureForItsNewOwner) {
    TempDir dir;
    const std::string file = dir.Write("m.tga", TgaFile(2, 2, 24, kQuadBgr));
    ASSERT_TRUE(g_materialTexture.Load(file.c_str(), TextureFilter::Trilinear));
    const uint32_t first = g_materialTexture.glName;
    g_materialTexture.Release(false);
    EXPECT_EQ(g_materialTexture.pixels, nullptr);
    ASSERT_TRUE(g_materialTexture.Load(file.c_str(), TextureFilter::Trilinear));
    EXPECT_NE(g_materialTexture.glName, first);
    EXPECT_TRUE(glIsTexture(first));  // the first material still owns its texture
    g_materialTexture.Release(false);

    g_materialTexture.Release(true);
    EXPECT_FALSE(glIsTexture(g_materialTexture.glName));
    glDeleteTextures(1, &first);
    g_materialTexture.Destroy(0);
}

TEST_F(TextureTest, TgaTableReloadReplacesAndReleasesEveryLoadedSlot) {
    TempDir dir;
    InDir in(dir.Root());
    for (int slot : {0, 7, 30}) dir.Write(Slot("tga", slot), TgaFile(2, 2, 24, kQuadBgr));

    LoadTgaTextureTable();
    const uint32_t first0 = g_tgaTextures[0].glName, first7 = g_tgaTextures[7].glName;
    ASSERT_NE(first0, kNoTexture);
    EXPECT_NE(g_tgaTextures[30].glName, kNoTexture);
    EXPECT_EQ(g_tgaTextures[1].glName, kNoTexture);  // no file: the slot stays empty
    EXPECT_EQ(g_tgaTextures[1].pixels, nullptr);

    // The second load of a loading phase: slot 7's file has gone, so only slot 7 keeps what it held.
    dir.Remove(Slot("tga", 7));
    LoadTgaTextureTable();
    EXPECT_NE(g_tgaTextures[0].glName, first0);
    EXPECT_FALSE(glIsTexture(first0));
    EXPECT_TRUE(glIsTexture(g_tgaTextures[0].glName));
    EXPECT_EQ(g_tgaTextures[7].glName, first7);
    EXPECT_TRUE(glIsTexture(first7));
    EXPECT_NE(g_tgaTextures[7].pixels, nullptr);

    // Window destruction, then a new window whose table misses slot 0's file: that slot must not
    // keep a name from before (it could meanwhile name another texture).
    ReleaseTgaTextureTable();
    for (const TgaTexture& t : g_tgaTextures) {
        EXPECT_EQ(t.glName, kNoTexture);
        EXPECT_EQ(t.pixels, nullptr);
    }
    EXPECT_FALSE(glIsTexture(first7));
    dir.Remove(Slot("tga", 0));
    LoadTgaTextureTable();
    EXPECT_EQ(g_tgaTextures[0].glName, kNoTexture);
    EXPECT_NE(g_tgaTextures[30].glName, kNoTexture);
    ReleaseTgaTextureTable();
}

TEST_F(TextureTest, CreateBmpTextureUploadsPackedRowsOrMakesNothing) {
    TempDir dir;
    const std::vector<uint8_t> rgb = {0, 0, 255, 0, 255, 0, 255, 0, 0, 120, 80, 40};
    const std::string file = dir.Write("m.bmp", BmpFile(2, 2, rgb));
    const uint32_t name = CreateBmpTexture(file.c_str());
    ASSERT_NE(name, 0u);
    glBindTexture(GL_TEXTURE_2D, name);
    EXPECT_EQ(LevelPixels(GL_TEXTURE_2D), kQuadRgba);
    EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    glDeleteTextures(1, &name);

    EXPECT_EQ(CreateBmpTexture((dir.Root() + "/missing.bmp").c_str()), 0u);
    EXPECT_EQ(CreateBmpTexture(dir.Write("bad.bmp", {'B', 'M'}).c_str()), 0u);
    EXPECT_EQ(CreateBmpTexture(nullptr), 0u);
}

namespace {
// Writes all 61 BMP slots: sky faces 1-5 at 4 x 2 in their own colour, the others 2 x 2 or 3 x 3.
void WriteBmpSlots(const TempDir& dir) {
    for (int slot = 0; slot < kBmpTextureCount; ++slot) {
        if (slot >= BmpSlot::SkyBack && slot <= BmpSlot::SkyRight)
            dir.Write(Slot("bmp", slot), BmpFile(4, 2, SolidRgb(4, 2, uint8_t(slot * 40), 7, 9)));
        else if (slot == 20)
            dir.Write(Slot("bmp", slot), BmpFile(3, 3, SolidRgb(3, 3, 1, 2, 3)));
        else
            dir.Write(Slot("bmp", slot), BmpFile(2, 2, {0, 0, 255, 0, 255, 0, 255, 0, 0, 120, 80, 40}));
    }
}
}  // namespace

TEST_F(TextureTest, BmpTableLoadsAllSlotsWithSkyFacesAtTheirOwnSize) {
    TempDir dir;
    InDir in(dir.Root());
    WriteBmpSlots(dir);
    ASSERT_TRUE(LoadBmpTextureTable());
    for (int slot = 0; slot < kBmpTextureCount; ++slot) {
        ASSERT_TRUE(glIsTexture(g_bmpTextures[slot])) << slot;
        glBindTexture(GL_TEXTURE_2D, g_bmpTextures[slot]);
        const bool sky = slot >= BmpSlot::SkyBack && slot <= BmpSlot::SkyRight;
        EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), sky ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER), sky ? GL_NEAREST : GL_LINEAR);
        if (sky) {
            EXPECT_EQ(LevelParam(GL_TEXTURE_2D, GL_TEXTURE_WIDTH), 4);
            EXPECT_EQ(LevelParam(GL_TEXTURE_2D, GL_TEXTURE_HEIGHT), 2);
            EXPECT_EQ(LevelPixels(GL_TEXTURE_2D)[0], slot * 40) << slot;
            GLint level1 = -1;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
            EXPECT_EQ(level1, 0);  // one level only
        }
    }
    glBindTexture(GL_TEXTURE_2D, g_bmpTextures[0]);
    EXPECT_EQ(LevelPixels(GL_TEXTURE_2D), kQuadRgba);
    glBindTexture(GL_TEXTURE_2D, g_bmpTextures[20]);  // rescaled to a power of two by the mipmap builder
    const GLint width = LevelParam(GL_TEXTURE_2D, GL_TEXTURE_WIDTH);
    EXPECT_TRUE(width == 2 || width == 4) << width;
    glDeleteTextures(kBmpTextureCount, g_bmpTextures);
}

TEST_F(TextureTest, BmpAndSplashTablesAreAllOrNothing) {
    TempDir dir;
    InDir in(dir.Root());
    WriteBmpSlots(dir);
    for (uint32_t& name : g_bmpTextures) name = 12345;
    for (uint32_t& name : g_splashTextures) name = 12345;
    // The splash files are BMP slots 16, 41, 0 and 40: one of them missing spoils both sets.
    for (int missing : {0, 16, 40, 41, 60}) {
        const std::string moved = dir.Root() + "/" + Slot("bmp", missing);
        ASSERT_EQ(std::rename(moved.c_str(), (moved + ".away").c_str()), 0);
        EXPECT_FALSE(LoadBmpTextureTable()) << missing;
        const bool splashSlot = missing != 60;
        EXPECT_EQ(LoadSplashTextures(), !splashSlot) << missing;
        for (uint32_t name : g_bmpTextures) EXPECT_EQ(name, 12345u) << missing;
        if (splashSlot) {
            for (uint32_t name : g_splashTextures) EXPECT_EQ(name, 12345u) << missing;
        } else {
            glDeleteTextures(kSplashTextureCount, g_splashTextures);
            for (uint32_t& name : g_splashTextures) name = 12345;
        }
        ASSERT_EQ(std::rename((moved + ".away").c_str(), moved.c_str()), 0);
    }
    ASSERT_TRUE(LoadSplashTextures());
    for (int slot = 0; slot < kSplashTextureCount; ++slot) {
        ASSERT_TRUE(glIsTexture(g_splashTextures[slot]));
        glBindTexture(GL_TEXTURE_2D, g_splashTextures[slot]);
        EXPECT_EQ(TexParam(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, g_splashTextures[SplashSlot::SplashPicture]);  // tex16
    EXPECT_EQ(LevelPixels(GL_TEXTURE_2D), kQuadRgba);
    glDeleteTextures(kSplashTextureCount, g_splashTextures);
}

TEST_F(TextureTest, SkyCubeMapTakesTheSixFacesInOrder) {
    TempDir dir;
    InDir in(dir.Root());
    const char* faces[6] = {"right", "left", "top", "bottom", "back", "front"};
    for (int i = 0; i < 6; ++i)
        dir.Write(std::string("textures/") + faces[i] + ".bmp", BmpFile(2, 2, SolidRgb(2, 2, uint8_t(30 * i + 10), 0, 0)));
    ASSERT_TRUE(LoadSkyCubeMap());
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_CUBE_MAP));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &bound);
    EXPECT_EQ(GLuint(bound), g_skyCubeMap);
    EXPECT_EQ(TexParam(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R), GL_REPEAT);
    EXPECT_EQ(TexParam(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(LevelPixels(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i)[0], 30 * i + 10) << faces[i];
    const uint32_t first = g_skyCubeMap;

    // A missing face: the result is false, the other faces are still read.
    dir.Remove("textures/top.bmp");
    EXPECT_FALSE(LoadSkyCubeMap());
    EXPECT_NE(g_skyCubeMap, first);
    EXPECT_EQ(LevelParam(GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_WIDTH), 0);
    EXPECT_EQ(LevelPixels(GL_TEXTURE_CUBE_MAP_NEGATIVE_Z)[0], 160);
    glDeleteTextures(1, &first);
    glDeleteTextures(1, &g_skyCubeMap);
}
