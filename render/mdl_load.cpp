// Reading a model's main, companion texture and sequence-group files.
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "render/mdl_format.h"
#include "render/mdl_model.h"

uint8_t* MdlModel::ReadModelFile(const char* path, size_t* size, std::string* error) {
    FILE* file = OpenGameFile(path, "rb");
    if (!file) {
        *error = std::string("Unable to open ") + path;
        return nullptr;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    std::rewind(file);
    if (length < 0) {
        std::fclose(file);
        *error = std::string("Unable to read ") + path;
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(std::malloc(length > 0 ? size_t(length) : 1));
    if (!block) {
        std::fclose(file);
        *error = "Unable to allocate memory";
        return nullptr;
    }
    bool read = std::fread(block, 1, size_t(length), file) == size_t(length);
    std::fclose(file);
    if (!read) {
        std::free(block);
        *error = std::string("Unable to read ") + path;
        return nullptr;
    }
    *size = size_t(length);
    return block;
}

bool MdlModel::Parse(const char* path, std::string* error) {
    MdlFileSet set = {};
    std::string textureName, groupNames[kMdlMaxGroups];
    uint8_t* groups[kMdlMaxGroups] = {};
    set.mainName = path;
    uint8_t* main = ReadModelFile(path, &set.mainSize, error);
    if (!main) return false;
    set.main = main;
    uint8_t* texture = main;
    bool ok = true;

    *error = CheckMdlHeader(path, main, set.mainSize);
    if (!error->empty()) ok = false;
    // The further files are named by replacing the last four characters of the path.
    std::string stem(path);
    bool needsCompanion = ok && MdlI32(main + kMdlTextureCount) == 0;
    int groupCount = ok ? MdlI32(main + kMdlGroupCount) : 0;
    if (ok && (needsCompanion || groupCount > 1)) {
        if (stem.size() < 4) {
            *error = stem + ": the name is too short to name its companion files";
            ok = false;
        }
        stem.resize(stem.size() - (stem.size() < 4 ? stem.size() : 4));
    }
    set.textureName = path;
    if (ok && needsCompanion) {
        textureName = stem + "T.mdl";
        set.textureName = textureName.c_str();
        texture = ReadModelFile(set.textureName, &set.textureSize, error);
        ok = texture != nullptr;
    } else {
        set.textureSize = set.mainSize;
    }
    set.texture = texture;
    for (int g = 1; ok && g < groupCount; ++g) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02d.mdl", g);
        groupNames[g] = stem + suffix;
        set.groupNames[g] = groupNames[g].c_str();
        groups[g] = ReadModelFile(set.groupNames[g], &set.groupSizes[g], error);
        set.groups[g] = groups[g];
        ok = groups[g] != nullptr;
    }
    if (ok) {
        *error = CheckMdlFiles(set);
        ok = error->empty();
    }
    if (!ok) {
        if (texture && texture != main) std::free(texture);
        std::free(main);
        for (uint8_t* g : groups) std::free(g);
        return false;
    }
    Release();
    mainImage = main;
    textureImage = texture;
    for (int g = 0; g < kMdlMaxGroups; ++g) groupImages[g] = groups[g];
    currentSubModel = nullptr;
    return true;
}

void MdlModel::Load(const char* path) {
    std::string error;
    if (!Parse(path, &error)) {
        std::printf("%s\n", error.c_str());
        std::exit(1);
    }
    UploadSkins();
}

void MdlModel::Release() {
    if (textureImage != mainImage) std::free(textureImage);
    std::free(mainImage);
    for (uint8_t*& g : groupImages) {
        std::free(g);
        g = nullptr;
    }
    std::free(skinTextures);
    mainImage = textureImage = currentSubModel = nullptr;
    skinTextures = nullptr;
}
