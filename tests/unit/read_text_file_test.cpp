// The shader source reader: the whole text, whatever its lines, up to a NUL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/shader_programs.h"
#include "tests/support/temp_dir.h"

TEST(ReadTextFile, ReturnsTheWholeTextUpToANul) {
    const std::string longLine(300, 'x');  // longer than any line buffer
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"void main() {}\n", "void main() {}\n"},
        {"no newline at the end", "no newline at the end"},
        {"a\n" + longLine + "\nb\n\n\n", "a\n" + longLine + "\nb\n\n\n"},
        {std::string(5000, 'y'), std::string(5000, 'y')},
        {std::string("before\0after", 12), "before"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.Write("shader.glsl", std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        char* text = ReadTextFile(path.c_str());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.text);
        delete[] text;
    }
}

TEST(ReadTextFile, AMissingFileGivesNullAndBackslashesAreFolders) {
    TempDir dir;
    dir.Write("base/shaders/A.glsl", {'o', 'k'});
    EXPECT_EQ(ReadTextFile(dir.Path("base/shaders/missing.glsl").c_str()), nullptr);
    char* text = ReadTextFile((dir.Root() + "\\base\\shaders\\A.glsl").c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "ok");
    delete[] text;
}
