#pragma once
// Byte layout of the skeletal model files as the game reads them: field offsets within
// their records and little-endian readers that need no alignment.
#include <cstdint>
#include <cstring>

enum : int {
    // Header: the last field read ends at byte 212.
    kMdlHeaderSize = 212,
    kMdlBoneCount = 140,
    kMdlBoneOffset = 144,
    kMdlSequenceCount = 164,
    kMdlSequenceOffset = 168,
    kMdlGroupCount = 172,
    kMdlGroupOffset = 176,
    kMdlTextureCount = 180,
    kMdlTextureOffset = 184,
    kMdlSkinRefCount = 192,
    kMdlSkinFamilyCount = 196,
    kMdlSkinOffset = 200,
    kMdlBodyPartCount = 204,
    kMdlBodyPartOffset = 208,

    kMdlBoneSize = 112,
    kMdlBoneParent = 32,
    kMdlBoneValues = 64,  // f32[6]: position x, y, z, rotation x, y, z
    kMdlBoneScales = 88,  // f32[6], same order

    kMdlSequenceSize = 176,
    kMdlSequenceFps = 32,
    kMdlSequenceFrames = 56,
    kMdlSequenceMotionFlags = 68,
    kMdlSequenceMotionBone = 72,
    kMdlSequenceAnimation = 124,
    kMdlSequenceGroup = 156,

    kMdlGroupSize = 104,
    kMdlGroupData = 100,

    kMdlAnimationRecordSize = 12,  // six u16 channel offsets per bone

    kMdlBodyPartSize = 76,
    kMdlBodyPartSubModelCount = 64,
    kMdlBodyPartSubModelOffset = 72,

    kMdlSubModelSize = 112,
    kMdlSubModelMeshCount = 72,
    kMdlSubModelMeshOffset = 76,
    kMdlSubModelVertexCount = 80,
    kMdlSubModelVertexBones = 84,
    kMdlSubModelVertices = 88,
    kMdlSubModelNormalCount = 92,
    kMdlSubModelNormalBones = 96,
    kMdlSubModelNormals = 100,

    kMdlMeshSize = 20,
    kMdlMeshCommands = 4,
    kMdlMeshSkinRef = 8,

    kMdlTextureSize = 80,
    kMdlTextureWidth = 68,
    kMdlTextureHeight = 72,
    kMdlTexturePixels = 76,
    kMdlPaletteSize = 768,
};

inline uint16_t MdlU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline int16_t MdlI16(const uint8_t* p) { return int16_t(MdlU16(p)); }
inline int32_t MdlI32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline float MdlF32(const uint8_t* p) {
    uint32_t v = uint32_t(MdlI32(p));
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
