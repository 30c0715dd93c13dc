// The statistics page is handed to the desktop's opener as one argument, never through a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win32.h"
#include "tests/support/temp_dir.h"

namespace {
class ShellExecuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stand-in opener on PATH that writes down each argument it was given.
        std::ofstream script(dir_.Path("xdg-open"));
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << dir_.Path("args.tmp")
               << "\nmv " << dir_.Path("args.tmp") << " " << dir_.Path("args") << "\n";
        script.close();
        chmod(dir_.Path("xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (dir_.Root() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    // The opener's arguments, once it has run (empty when it did not within two seconds).
    std::string WaitForArguments() {
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(dir_.Path("args"));
            if (in) {
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
            usleep(10000);
        }
        return "";
    }

    TempDir dir_;
    std::string savedPath_;
};
}  // namespace

TEST_F(ShellExecuteTest, TheAddressIsOneArgumentEvenWithShellCharacters) {
    const char* address = "http://example.invalid/stats?a=1&b=$(touch x); echo hi";
    HINSTANCE result = ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_GT(reinterpret_cast<intptr_t>(result), 32);
    EXPECT_EQ(WaitForArguments(), std::string(address) + "\n");  // unsplit, unexpanded
}

TEST_F(ShellExecuteTest, AnEmptyAddressOpensNothing) {
    HINSTANCE result = ShellExecuteA(nullptr, "open", "", nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_LE(reinterpret_cast<intptr_t>(result), 32);
    usleep(200000);
    EXPECT_NE(access(dir_.Path("args").c_str(), F_OK), 0);
}
