#include "render/ms3d_model.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace {

enum {
    kHeaderSize = 14,
    kVertexSize = 15,
    kTriangleSize = 70,
    kGroupMinSize = 36,  // a group with no triangle indices
    kMaterialSize = 361,
    kTexturePathSize = 128,
};

// Reads little-endian values from the file image; every read is checked against its end.
struct Ms3dReader {
    const uint8_t* data;
    size_t size;
    size_t pos;

    bool Has(size_t n) const { return n <= size - pos; }
    const uint8_t* At(size_t offset) const { return data + pos + offset; }
    void Skip(size_t n) { pos += n; }
};

uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float GetF32(const uint8_t* p) {
    uint32_t bits = GetU32(p);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// A block's count, refused when its records (at least recordSize bytes each) cannot all follow.
bool ReadCount(Ms3dReader& r, size_t recordSize, int32_t& count) {
    if (!r.Has(2)) return false;
    count = GetU16(r.At(0));
    r.Skip(2);
    return r.Has(size_t(count) * recordSize);
}

bool ReadVertices(Ms3dReader& r, MeshModel& m) {
    int32_t count;
    if (!ReadCount(r, kVertexSize, count)) return false;
    m.vertices = new MeshVertex[count];
    m.vertexCount = count;
    for (int32_t i = 0; i < m.vertexCount; ++i) {
        for (int k = 0; k < 3; ++k) m.vertices[i].position[k] = GetF32(r.At(1 + 4 * k));
        r.Skip(kVertexSize);
    }
    return true;
}

bool ReadTriangles(Ms3dReader& r, MeshModel& m) {
    int32_t count;
    if (!ReadCount(r, kTriangleSize, count)) return false;
    m.triangles = new MeshTriangle[count];
    m.triangleCount = count;
    for (int32_t i = 0; i < m.triangleCount; ++i) {
        MeshTriangle& t = m.triangles[i];
        for (int k = 0; k < 3; ++k) {
            t.vertexIndices[k] = GetU16(r.At(2 + 2 * k));
            if (t.vertexIndices[k] >= m.vertexCount) return false;
            for (int c = 0; c < 3; ++c) t.normals[k][c] = GetF32(r.At(8 + 12 * k + 4 * c));
            t.s[k] = GetF32(r.At(44 + 4 * k));
            t.t[k] = 1.0f - GetF32(r.At(56 + 4 * k));
        }
        r.Skip(kTriangleSize);
    }
    return true;
}

bool ReadGroups(Ms3dReader& r, MeshModel& m) {
    int32_t count;
    if (!ReadCount(r, kGroupMinSize, count)) return false;
    m.groups = new MeshGroup[count]();
    m.groupCount = count;
    for (int32_t g = 0; g < count; ++g) {
        MeshGroup& group = m.groups[g];
        if (!r.Has(35)) return false;
        int32_t n = GetU16(r.At(33));
        r.Skip(35);
        if (!r.Has(size_t(n) * 2 + 1)) return false;
        group.triangleIndices = new int32_t[n];
        group.triangleCount = n;
        for (int32_t i = 0; i < n; ++i) {
            group.triangleIndices[i] = GetU16(r.At(2 * i));
            if (group.triangleIndices[i] >= m.triangleCount) return false;
        }
        r.Skip(size_t(n) * 2);
        group.materialIndex = int8_t(*r.At(0));
        r.Skip(1);
    }
    return true;
}

bool ReadMaterials(Ms3dReader& r, MeshModel& m) {
    int32_t count;
    if (!ReadCount(r, kMaterialSize, count)) return false;
    m.materials = new MeshMaterial[count]();
    m.materialCount = count;
    for (int32_t i = 0; i < count; ++i) {
        const char* path = reinterpret_cast<const char*>(r.At(105));
        const void* end = std::memchr(path, 0, kTexturePathSize);
        if (!end) return false;
        size_t length = static_cast<const char*>(end) - path;
        m.materials[i].textureFile = new char[length + 1];
        std::memcpy(m.materials[i].textureFile, path, length + 1);
        r.Skip(kMaterialSize);
    }
    for (int32_t g = 0; g < m.groupCount; ++g)
        if (m.groups[g].materialIndex >= count) return false;
    return true;
}

}  // namespace

bool Ms3dModel::Load(const char* path) {
    FILE* file = OpenGameFile(path, "rb");
    if (!file) return false;
    std::vector<uint8_t> image;
    bool read = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        if (size >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            image.resize(size_t(size));
            read = std::fread(image.data(), 1, image.size(), file) == image.size();
        }
    }
    std::fclose(file);
    return read && Parse(image.data(), image.size());
}

bool Ms3dModel::Parse(const uint8_t* data, size_t size) {
    if (!data || size < kHeaderSize || std::memcmp(data, "MS3D000000", 10) != 0) return false;
    int32_t version = int32_t(GetU32(data + 10));
    if (version < 3 || version > 4) return false;

    Clear();
    Ms3dReader r{data, size, kHeaderSize};
    if (ReadVertices(r, *this) && ReadTriangles(r, *this) && ReadGroups(r, *this) && ReadMaterials(r, *this))
        return true;
    Clear();
    return false;
}
