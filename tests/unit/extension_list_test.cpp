#include <gtest/gtest.h>

#include "render/renderer.h"

TEST(ExtensionListHas, MatchesTheNameLooselyInOrderOnOneLine) {
    const struct {
        const char* list;
        bool found;
    } cases[] = {
        {"GL_ARB_multitexture", true},
        {"GL_EXT_foo\nGL_ARB_multitexture\nGL_EXT_bar", true},
        {"GL_ARB_multitexture\n", true},
        {"xxGL_ARB_xx_multitexture", true},  // the characters in order, others between them
        {"GL_ARB_multitextur", false},
        {"GL_ARB_multitexturex", true},  // once complete, any line end will do
        {"GL_ARB_multitextur\nxe", false},
        {"GL_ARB_multi\ntexture", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtensionListHas(c.list, "GL_ARB_multitexture"), c.found) << c.list;
}
