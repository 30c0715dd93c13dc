#pragma once
// The whole baked tree linked into a scratch folder that the test runs in: the game reads every picture,
// model and sound, and the campaign and settings files it writes stay in the scratch folder.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_dir.h"

class LinkedGameDir {
public:
    LinkedGameDir() {
        char* cwd = getcwd(nullptr, 0);
        previous_ = cwd ? cwd : MORVALEN_GAME_DIR;
        free(cwd);
        EXPECT_EQ(mkdir(dir_.Path("base").c_str(), 0755), 0);
        const std::string baked = MORVALEN_GAME_DIR;
        EXPECT_EQ(symlink((baked + "/textures").c_str(), dir_.Path("textures").c_str()), 0);
        if (DIR* base = opendir((baked + "/base").c_str())) {
            while (dirent* e = readdir(base)) {
                const std::string name = e->d_name;
                if (name == "." || name == ".." || name == "career.inf" || name == "menu.inf") continue;
                EXPECT_EQ(symlink((baked + "/base/" + name).c_str(), dir_.Path("base/" + name).c_str()), 0) << name;
            }
            closedir(base);
        } else {
            ADD_FAILURE() << "no baked tree at " << baked;
        }
        EXPECT_EQ(chdir(dir_.Root().c_str()), 0);
    }
    ~LinkedGameDir() {
        if (chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
    }
    LinkedGameDir(const LinkedGameDir&) = delete;
    LinkedGameDir& operator=(const LinkedGameDir&) = delete;

    std::string Path(const std::string& name) const { return dir_.Path(name); }

private:
    TempDir dir_;
    std::string previous_;
};
