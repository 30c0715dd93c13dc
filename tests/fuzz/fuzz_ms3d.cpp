// The MS3D reader on arbitrary file images; every array it accepts is walked the way the game walks it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/ms3d_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ms3dModel* model = new Ms3dModel;
    if (model->Parse(data, size)) {
        model->BuildFaceList();
        float sum = 0;
        for (int32_t g = 0; g < model->groupCount; ++g) {
            const MeshGroup& group = model->groups[g];
            if (group.materialIndex >= 0) sum += float(std::strlen(model->materials[group.materialIndex].textureFile));
            for (int32_t i = 0; i < group.triangleCount; ++i) {
                const MeshTriangle& t = model->triangles[group.triangleIndices[i]];
                for (int k = 0; k < 3; ++k) sum += model->vertices[t.vertexIndices[k]].position[0] + t.t[k];
            }
        }
        for (int32_t f = 0; f < model->faceCount; ++f) sum += model->faces[f].cornerPositions[2][2];
        volatile float sink = sum;
        (void)sink;
    }
    delete model;
    return 0;
}
