#pragma once
// Small hand-made MS3D file images for the reader's tests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Ms3dFixtureGroup {
    std::vector<uint16_t> triangles;
    uint8_t material;  // 0xFF = none
};

struct Ms3dFixture {
    char magic[11] = "MS3D000000";
    int32_t version = 4;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<uint16_t, 3>> triangles;  // corner k of triangle i: normal (i, k, 1), s 0.1(k+1)
    std::array<float, 3> fileT = {0.25f, 0.5f, 1.0f};  // t of the corners, from the top, for every triangle
    std::vector<Ms3dFixtureGroup> groups;
    std::vector<std::string> textures;  // a path of 128 characters is written without a NUL
    std::vector<uint8_t> trailer;       // bytes after the material block

    // Four vertices, two triangles, two groups (the second lists both triangles and has no material),
    // two materials ("base/a.tga" and an empty path).
    static Ms3dFixture Standard();
    std::vector<uint8_t> Bytes() const;
};
