// The TGA and BMP readers against small hand-made files: byte order, row order, refusals.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/dib.h"
#include "render/texture_tga.h"
#include "render/textures.h"
#include "tests/support/texture_test_files.h"

using namespace texture_test;

namespace {

// Reads a TGA from bytes held in memory; the image is pre-filled so that a refusal shows it untouched.
bool ReadTgaBytes(const std::vector<uint8_t>& bytes, TgaImage* image) {
    *image = TgaImage{-7, -7, -7, nullptr};
    std::vector<uint8_t> copy = bytes;
    FILE* f = fmemopen(copy.empty() ? nullptr : copy.data(), copy.size(), "rb");
    if (!f) return false;
    const bool ok = ReadTgaImage(f, image);
    std::fclose(f);
    return ok;
}

std::vector<uint8_t> Pixels(const uint8_t* p, size_t n) { return std::vector<uint8_t>(p, p + n); }

void FreeBmp(BmpImage* image) {
    if (!image) return;
    std::free(image->pixels);
    std::free(image);
}

}  // namespace

TEST(TgaReader, TwentyFourBitTurnsBgrIntoRgbAndKeepsFileRowOrder) {
    // Two rows of two pixels; the first row in the file is blue then green, the second red then grey.
    const std::vector<uint8_t> data = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    for (uint8_t descriptor : {uint8_t(0), uint8_t(0x20)}) {  // the top-left origin bit changes nothing
        TgaImage image;
        ASSERT_TRUE(ReadTgaBytes(TgaFile(2, 2, 24, data, descriptor), &image));
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 2);
        EXPECT_EQ(image.components, 3);
        EXPECT_EQ(Pixels(image.pixels, 12), (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10}));
        std::free(image.pixels);
    }
}

TEST(TgaReader, ThirtyTwoBitKeepsAlpha) {
    const std::vector<uint8_t> data = {255, 0, 0, 17, 0, 0, 255, 200, 1, 2, 3, 0};
    TgaImage image;
    ASSERT_TRUE(ReadTgaBytes(TgaFile(3, 1, 32, data, 8), &image));
    EXPECT_EQ(image.components, 4);
    EXPECT_EQ(Pixels(image.pixels, 12), (std::vector<uint8_t>{0, 0, 255, 17, 255, 0, 0, 200, 3, 2, 1, 0}));
    std::free(image.pixels);
}

TEST(TgaReader, RefusesWhatTheFixedHeaderOrThePixelCountDoNotAdmit) {
    const std::vector<uint8_t> good = TgaFile(2, 2, 24, std::vector<uint8_t>(12, 9));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    std::vector<Case> cases = {
        {"run-length coded", with(2, 10)},
        {"colour-mapped", with(2, 1)},
        {"image ID present", with(0, 4)},
        {"colour map present", with(1, 1)},
        {"x origin set", with(8, 1)},
        {"zero width", TgaFile(0, 2, 24, std::vector<uint8_t>(12, 9))},
        {"zero height", TgaFile(2, 0, 24, std::vector<uint8_t>(12, 9))},
        {"one pixel byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"header cut inside the sizes", std::vector<uint8_t>(good.begin(), good.begin() + 15)},
        {"header cut inside the signature", std::vector<uint8_t>(good.begin(), good.begin() + 7)},
        {"empty file", {}},
        {"huge size announced over four pixels", TgaFile(65535, 65535, 32, std::vector<uint8_t>(16, 9))},
    };
    // Depths other than 24 and 32, with enough data for 4 bytes a pixel so only the depth is wrong.
    for (uint8_t bpp : {0, 1, 8, 15, 16, 31, 33, 40, 64, 255})
        cases.push_back({"odd depth", TgaFile(2, 2, bpp, std::vector<uint8_t>(64, 9))});
    for (const Case& c : cases) {
        TgaImage image;
        EXPECT_FALSE(ReadTgaBytes(c.bytes, &image)) << c.what;
        EXPECT_EQ(image.width, -7) << c.what;
        EXPECT_EQ(image.pixels, nullptr) << c.what;
    }
}

TEST(TgaReader, FailedAllocationIsARefusal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
#endif
    // A real 4096 x 4096 32-bit file (sparse: 64 MB of zeros) read under an address-space limit
    // that leaves no room for its pixels.
    TempDir dir;
    const std::string path = dir.Write("big.tga", TgaFile(4096, 4096, 32, {}));
    ASSERT_EQ(truncate(path.c_str(), 18 + 4096L * 4096 * 4), 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1) _exit(3);
        std::fclose(statm);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (16 << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(4);
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) _exit(5);
        TgaImage image{};
        const bool ok = ReadTgaImage(f, &image);
        _exit(ok ? 1 : (image.pixels == nullptr ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Without the limit the same file reads.
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    TgaImage image{};
    EXPECT_TRUE(ReadTgaImage(f, &image));
    std::fclose(f);
    std::free(image.pixels);
}

TEST(BmpReader, PaddedBottomUpRowsComeOutPackedAndBottomUp) {
    // 3 x 2: each file row holds 9 pixel bytes and 3 of padding.
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (uint32_t infoSize : {40u, 108u, 124u}) {
        const std::vector<uint8_t> file = BmpFile(3, 2, rgb, false, infoSize);
        BmpImage* image = DecodeDibImage(file.data(), file.size());
        ASSERT_NE(image, nullptr) << infoSize;
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(Pixels(image->pixels, 18), rgb);
        FreeBmp(image);
    }
}

TEST(BmpReader, TopDownFileGivesTheSameBottomUpPixels) {
    const std::vector<uint8_t> rgb = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const std::vector<uint8_t> file = BmpFile(2, 2, rgb, true);
    BmpImage* image = DecodeDibImage(file.data(), file.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(Pixels(image->pixels, 12), rgb);
    FreeBmp(image);
}

TEST(BmpReader, LastRowNeedsNoPadding) {
    const std::vector<uint8_t> rgb = SolidRgb(1, 2, 5, 6, 7);
    std::vector<uint8_t> file = BmpFile(1, 2, rgb);
    file.resize(file.size() - 1);  // the last row's padding is missing
    BmpImage* image = DecodeDibImage(file.data(), file.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Pixels(image->pixels, 6), rgb);
    FreeBmp(image);
    file.resize(file.size() - 1);  // now a pixel byte is missing too
    EXPECT_EQ(DecodeDibImage(file.data(), file.size()), nullptr);
}

TEST(BmpReader, RefusesOtherKindsAndSizesThatDoNotFit) {
    const std::vector<uint8_t> good = BmpFile(4, 4, SolidRgb(4, 4, 1, 2, 3));
    auto with32 = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        std::memcpy(&b[at], &value, 4);  // little-endian machine, like the file
        return b;
    };
    auto with16 = [&](size_t at, uint16_t value) {
        std::vector<uint8_t> b = good;
        std::memcpy(&b[at], &value, 2);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"wrong signature", with16(0, 0x4142)},
        {"8-bit", with16(28, 8)},
        {"32-bit", with16(28, 32)},
        {"run-length coded", with32(30, 1)},
        {"bit fields", with32(30, 3)},
        {"zero width", with32(18, 0)},
        {"negative width", with32(18, 0xFFFFFFFCu)},
        {"zero height", with32(22, 0)},
        {"most negative height", with32(22, 0x80000000u)},
        {"height beyond the data", with32(22, 5)},
        {"width beyond the data", with32(18, 5)},
        {"huge width", with32(18, 0x7FFFFFFFu)},
        {"huge height", with32(22, 0x7FFFFFFFu)},
        {"pixel offset beyond the file", with32(10, uint32_t(good.size() + 1))},
        {"pixel offset past all rows", with32(10, 60)},
        {"12-byte core header", with32(14, 12)},
        {"info header longer than the file", with32(14, uint32_t(good.size()))},
        {"cut inside the info header", std::vector<uint8_t>(good.begin(), good.begin() + 50)},
        {"cut in the pixels", std::vector<uint8_t>(good.begin(), good.end() - 13)},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        BmpImage* image = DecodeDibImage(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(image, nullptr) << c.what;
        FreeBmp(image);
    }
}

TEST(BmpReader, FileReadingFailsSilentlyForMissingUnreadableAndNullNames) {
    TempDir dir;
    const std::string good = dir.Write("a.bmp", BmpFile(2, 1, SolidRgb(2, 1, 9, 8, 7)));
    std::filesystem::create_directories(dir.Root() + "/folder.bmp");
    EXPECT_EQ(ReadBmpImage(nullptr), nullptr);
    EXPECT_EQ(ReadMaterialBmpImage(nullptr), nullptr);
    EXPECT_EQ(ReadBmpImage((dir.Root() + "/missing.bmp").c_str()), nullptr);
    EXPECT_EQ(ReadBmpImage((dir.Root() + "/folder.bmp").c_str()), nullptr);
    EXPECT_EQ(ReadBmpImage(dir.Write("junk.bmp", {'B', 'M', 1, 2}).c_str()), nullptr);
    for (BmpImage* image : {ReadBmpImage(good.c_str()), ReadMaterialBmpImage(good.c_str())}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Pixels(image->pixels, 6), (std::vector<uint8_t>{9, 8, 7, 9, 8, 7}));
        FreeBmp(image);
    }
}

TEST(TgaTextureRecord, StartsEmptyAndReleaseDropsOnlyThePixels) {
    TgaTexture record;
    EXPECT_EQ(record.glName, kNoTexture);
    EXPECT_EQ(record.pixels, nullptr);
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.components, 0);
    // Refusals need no GL context: they stop before any texture is made.
    EXPECT_FALSE(record.Load(nullptr, TextureFilter::Trilinear));
    EXPECT_FALSE(record.Load("/nonexistent/tex.tga", TextureFilter::Trilinear));
    EXPECT_EQ(record.glName, kNoTexture);

    record.glName = 5;
    record.pixels = static_cast<uint8_t*>(std::malloc(16));
    record.Release(false);
    EXPECT_EQ(record.pixels, nullptr);
    EXPECT_EQ(record.glName, 5u);
    record.glName = kNoTexture;
}

TEST(TgaTextureRecord, DestroyLeavesAFreshRecordAndBitZeroFreesAHeapRecord) {
    TgaTexture record;
    record.width = 4;
    record.height = 4;
    record.components = 3;
    record.pixels = static_cast<uint8_t*>(std::malloc(48));
    record.Destroy(0);
    EXPECT_EQ(record.glName, kNoTexture);
    EXPECT_EQ(record.pixels, nullptr);
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.components, 0);

    TgaTexture* heap = new TgaTexture();
    heap->pixels = static_cast<uint8_t*>(std::malloc(8));
    heap->Destroy(1);  // the sanitizer build reports a leak or a double free if this goes wrong
}
