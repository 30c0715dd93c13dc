#pragma once
// MilkShape 3D model files: vertices, triangles, groups and materials; the rest of the file is ignored.
#include <cstddef>
#include <cstdint>

#include "render/mesh_model.h"

class Ms3dModel : public MeshModel {
public:
    // Reads the whole file and parses it; false when it does not open or does not parse.
    bool Load(const char* path) override;
    // Parses a file image. A wrong magic or version leaves the model as it was; any other fault in the
    // image (short blocks, indices out of range, an unterminated texture path) leaves it empty.
    bool Parse(const uint8_t* data, size_t size);
};
