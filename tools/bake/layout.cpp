// Lays out the folders of the game tree and copies the hand-written shader sources.
#include "tools/bake/bake.h"

#include <dirent.h>

static bool BakeLayout(const BakeContext& ctx) {
    static const char* folders[] = {"maps", "monsters", "weapon", "objects", "textures",
                                    "shaders", "sound", "music", "monologs"};
    for (const char* f : folders)
        if (!MakeDirs(ctx.gameDir + "/base/" + f)) return false;
    if (!MakeDirs(ctx.gameDir + "/textures")) return false;

    std::string shaders = ctx.contentDir + "/shaders";
    DIR* dir = opendir(shaders.c_str());
    if (!dir) return false;  // the renderer cannot start without its shaders
    bool ok = true;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".glsl") == 0)
            ok = CopyFile(shaders + "/" + name, ctx.gameDir + "/base/shaders/" + name) && ok;
    }
    closedir(dir);
    return ok;
}
BAKE_WRITER("layout", 0, BakeLayout);
