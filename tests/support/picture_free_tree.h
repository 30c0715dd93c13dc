#pragma once
// A copy of part of the baked tree as links, with every picture left out: models then load without
// textures, so no GL call is made and the code runs without a GL context.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

inline bool IsPictureFile(const std::string& name) {
    return name.size() > 4 &&
           (name.compare(name.size() - 4, 4, ".bmp") == 0 || name.compare(name.size() - 4, 4, ".tga") == 0);
}

// Links every file under `from` into `to` (made as needed), sub-folders made anew; false on any failure.
inline bool LinkTreeWithoutPictures(const std::string& from, const std::string& to) {
    mkdir(to.c_str(), 0755);
    DIR* d = opendir(from.c_str());
    if (!d) return false;
    bool ok = true;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || IsPictureFile(name)) continue;
        struct stat st;
        if (stat((from + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            ok = LinkTreeWithoutPictures(from + "/" + name, to + "/" + name) && ok;
        else
            ok = symlink((from + "/" + name).c_str(), (to + "/" + name).c_str()) == 0 && ok;
    }
    closedir(d);
    return ok;
}
