#pragma once
// A game folder for level tests without a GL context: the baked maps, monsters and objects linked in,
// every picture left out (so material textures load nothing and no GL call is made). The test runs
// inside it; files a test writes go into its own copy, never into the baked tree.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/seams.h"
#include "tests/unit/temp_dir.h"

class LevelGameDir {
public:
    // linkBaked false: an empty base/ for hand-made files.
    explicit LevelGameDir(bool linkBaked = true) {
        char* cwd = getcwd(nullptr, 0);
        previous_ = cwd ? cwd : ".";
        free(cwd);
        mkdir(dir_.Path("base").c_str(), 0755);
        if (linkBaked)
            for (const char* folder : {"maps", "monsters", "objects"}) LinkWithoutPictures(std::string("base/") + folder);
        EXPECT_EQ(chdir(dir_.Root().c_str()), 0);
        SetVirtualCursor(true, 0, 0);
    }
    ~LevelGameDir() {
        SetVirtualCursor(false);
        if (chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
    }
    std::string Path(const std::string& name) const { return dir_.Path(name); }

private:
    static bool IsPicture(const std::string& name) {
        return name.size() > 4 && (name.compare(name.size() - 4, 4, ".bmp") == 0 || name.compare(name.size() - 4, 4, ".tga") == 0);
    }
    // The folder's files as links, its sub-folders made anew, its pictures left out.
    void LinkWithoutPictures(const std::string& folder) {
        const std::string from = std::string(MORVALEN_GAME_DIR) + "/" + folder;
        mkdir(dir_.Path(folder).c_str(), 0755);
        DIR* d = opendir(from.c_str());
        ASSERT_NE(d, nullptr) << from;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == ".." || IsPicture(name)) continue;
            struct stat st;
            if (stat((from + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) LinkWithoutPictures(folder + "/" + name);
            else EXPECT_EQ(symlink((from + "/" + name).c_str(), dir_.Path(folder + "/" + name).c_str()), 0) << name;
        }
        closedir(d);
    }

    TempDir dir_;
    std::string previous_;
};
