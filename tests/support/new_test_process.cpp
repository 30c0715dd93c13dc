#include "tests/support/new_test_process.h"

#include <GL/gl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// Where the new process leaves what it made: a file a test and GL, in the build folder (the new process
// runs the test again, so the name must not depend on anything but the test).
std::string MadePath(FramebufferObjects gl) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(MORVALEN_BINARY_DIR) + "/" + test->test_suite_name() + "." + test->name() +
           (gl == FramebufferObjects::Hidden ? ".fbo-hidden" : ".fbo-offered");
}

void ExpectFramebufferObjects(FramebufferObjects gl) {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    ASSERT_NE(extensions, nullptr);
    const bool offered = std::strstr(extensions, "GL_ARB_framebuffer_object") != nullptr;
    EXPECT_EQ(offered, gl == FramebufferObjects::Offered) << "GL_ARB_framebuffer_object in the new process";
}

// In the new process. Its failures reach the calling test only through its exit code and its error
// output, so they are caught here and written there.
[[noreturn]] void MakeAndExit(FramebufferObjects gl, const std::function<std::vector<uint8_t>()>& make) {
    testing::TestPartResultArray results;
    std::vector<uint8_t> made;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        ExpectFramebufferObjects(gl);
        made = make();
    }
    std::ofstream(MadePath(gl), std::ios::binary).write(reinterpret_cast<const char*>(made.data()), made.size());
    bool failed = false;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(), result.message());
    }
    std::fflush(nullptr);
    _exit(failed ? 1 : 0);
}
}  // namespace

std::vector<uint8_t> MadeInNewProcess(FramebufferObjects gl, const std::function<std::vector<uint8_t>()>& make) {
    const std::string path = MadePath(gl);
    std::remove(path.c_str());
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new program, not a fork of this one's GL
    if (gl == FramebufferObjects::Hidden)
        setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_framebuffer_object", 1);
    else
        unsetenv("MESA_EXTENSION_OVERRIDE");
    EXPECT_EXIT(MakeAndExit(gl, make), testing::ExitedWithCode(0), "");
    unsetenv("MESA_EXTENSION_OVERRIDE");
    GTEST_FLAG_SET(death_test_style, style);

    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> made((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return made;
}
