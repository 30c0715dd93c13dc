#pragma once
// A game folder for level tests without a GL context: the baked maps, monsters and objects linked in,
// every picture left out (so material textures load nothing and no GL call is made). The test runs
// inside it; files a test writes go into its own copy, never into the baked tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/seams.h"
#include "tests/support/picture_free_tree.h"
#include "tests/support/temp_dir.h"

class LevelGameDir {
public:
    // linkBaked false: an empty base/ for hand-made files.
    explicit LevelGameDir(bool linkBaked = true) {
        char* cwd = getcwd(nullptr, 0);
        previous_ = cwd ? cwd : ".";
        free(cwd);
        mkdir(dir_.Path("base").c_str(), 0755);
        if (linkBaked)
            for (const char* folder : {"maps", "monsters", "objects"}) {
                const std::string part = std::string("base/") + folder;
                EXPECT_TRUE(LinkTreeWithoutPictures(std::string(MORVALEN_GAME_DIR) + "/" + part, dir_.Path(part))) << part;
            }
        EXPECT_EQ(chdir(dir_.Root().c_str()), 0);
        SetVirtualCursor(true, 0, 0);
    }
    ~LevelGameDir() {
        SetVirtualCursor(false);
        if (chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
    }
    std::string Path(const std::string& name) const { return dir_.Path(name); }

private:
    TempDir dir_;
    std::string previous_;
};
