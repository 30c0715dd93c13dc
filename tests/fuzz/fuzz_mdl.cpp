// Feeds arbitrary bytes to the skeletal model checks as main, texture and group files at once,
// and poses every sequence of whatever passes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/mdl_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any read past the data leaves the block.
    uint8_t* block = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(block, data, size);
    MdlFileSet set = {};
    set.mainName = set.textureName = "fuzz";
    set.main = set.texture = block;
    set.mainSize = set.textureSize = size;
    for (int g = 1; g < kMdlMaxGroups; ++g) {
        set.groupNames[g] = "fuzz group";
        set.groups[g] = block;
        set.groupSizes[g] = size;
    }
    if (CheckMdlFiles(set).empty()) {
        MdlModel model = {};
        model.mainImage = model.textureImage = block;
        for (int g = 1; g < kMdlMaxGroups; ++g) model.groupImages[g] = block;
        int sequences = model.mainImage[164] | model.mainImage[165] << 8;
        for (int s = 0; s < sequences && s < 64; ++s) {
            model.SelectSequence(s);
            for (int step = 0; step < 4; ++step) {
                model.StepAnimation(0.037f * step, step % 2 == 0);
                model.BuildBoneMatrices();
            }
        }
        int32_t parts;
        std::memcpy(&parts, block + 204, 4);
        for (int p = 0; p < parts; ++p) {
            model.SelectSubModel(p);
            model.TransformSubModel();
        }
        model.SelectSkinFamily(3);
        model.SkinRowIndex();
    }
    std::free(block);
    return 0;
}
