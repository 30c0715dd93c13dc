#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "shell/settings.h"
#include "state/data_file.h"
#include "state/settings_state.h"
#include "tests/support/temp_dir.h"

namespace {
void WriteInts(const std::string& path, const std::vector<int32_t>& values, size_t extraBytes = 0) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int32_t v : values) {
        uint32_t u = uint32_t(v);
        unsigned char b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
        std::fwrite(b, 1, 4, f);
    }
    for (size_t i = 0; i < extraBytes; ++i) std::fputc(0x7F, f);
    std::fclose(f);
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(c));
    std::fclose(f);
    return bytes;
}

void ExpectDefaults() {
    EXPECT_EQ(g_resolutionIndex, ResolutionIndex::Res800x600);
    EXPECT_EQ(g_screenWidth, 800);
    EXPECT_EQ(g_screenHeight, 600);
    EXPECT_EQ(g_colorBits, 32);
    EXPECT_EQ(g_depthBits, 24);
    EXPECT_EQ(g_soundEnabled, 1);
    EXPECT_EQ(g_musicEnabled, 1);
}
}  // namespace

TEST(Settings, RoundTripKeepsEveryValueAndNormalisesTheSwitches) {
    TempDir dir;
    std::string path = dir.Path("menu.inf");
    WriteInts(path, {2, 16, 16, 5, 0, -123456});
    LoadSettings(path.c_str());
    EXPECT_EQ(g_resolutionIndex, ResolutionIndex::Res1024x768);
    EXPECT_EQ(g_screenWidth, 1024);
    EXPECT_EQ(g_screenHeight, 768);
    EXPECT_EQ(g_colorBits, 16);
    EXPECT_EQ(g_depthBits, 16);
    EXPECT_EQ(g_soundEnabled, 1);  // 5 reads as on
    EXPECT_EQ(g_musicEnabled, 0);
    EXPECT_EQ(g_settingsSpare, -123456);

    SaveSettings(path.c_str());
    std::vector<unsigned char> bytes = ReadBytes(path);
    const std::vector<unsigned char> expected = {2, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0,
                                                 1, 0, 0, 0, 0,  0, 0, 0, 0xC0, 0x1D, 0xFE, 0xFF};
    EXPECT_EQ(bytes, expected);  // sound 5 is written back as 1, the spare value as read
}

TEST(Settings, EachResolutionIndexSetsItsSize) {
    TempDir dir;
    std::string path = dir.Path("menu.inf");
    const int sizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
    for (int index = 0; index < 3; ++index) {
        WriteInts(path, {index, 32, 24, 1, 1, 0});
        LoadSettings(path.c_str());
        EXPECT_EQ(g_screenWidth, sizes[index][0]);
        EXPECT_EQ(g_screenHeight, sizes[index][1]);
    }
}

TEST(Settings, MissingShortOrOutOfRangeFilesGiveDefaults) {
    TempDir dir;
    std::string path = dir.Path("menu.inf");

    LoadSettings(dir.Path("absent.inf").c_str());
    ExpectDefaults();

    WriteInts(path, {0, 16, 16, 0, 0}, 2);  // 22 bytes: one value short
    LoadSettings(path.c_str());
    ExpectDefaults();

    WriteInts(path, {});
    LoadSettings(path.c_str());
    ExpectDefaults();

    WriteInts(path, {7, 24, 8, 1, 1, 9});  // index, colour and depth bits out of range
    LoadSettings(path.c_str());
    ExpectDefaults();
    EXPECT_EQ(g_settingsSpare, 9);

    WriteInts(path, {-1, -1, -1, -1, -1, -1});  // stored -1 values are values, not a short file
    LoadSettings(path.c_str());
    ExpectDefaults();
    EXPECT_EQ(g_settingsSpare, -1);
}

TEST(Settings, UnwritableFileIsLeftAlone) {
    TempDir dir;
    g_resolutionIndex = ResolutionIndex::Res640x480;
    SaveSettings(dir.Path("no/such/folder/menu.inf").c_str());  // must not crash
    EXPECT_FALSE(std::filesystem::exists(dir.Path("no")));        // nor make the folders
    EXPECT_EQ(g_dataFile, nullptr);

    dir.Write("keep.inf", {1, 2, 3});
    SaveSettings(dir.Path("").c_str());  // a folder, not a file
    EXPECT_TRUE(std::filesystem::is_directory(dir.Root()));
    EXPECT_EQ(ReadBytes(dir.Path("keep.inf")), (std::vector<unsigned char>{1, 2, 3}));
    const std::filesystem::directory_iterator entries(dir.Root()), end;
    EXPECT_EQ(std::distance(entries, end), 1);
    EXPECT_EQ(g_dataFile, nullptr);
    EXPECT_EQ(g_resolutionIndex, ResolutionIndex::Res640x480);
}
