#pragma once
// Small hand-made skeletal model files for tests: a description in, the file bytes out, with the
// place of every record so that a test can break one field.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct MdlFixtureBone {
    int parent = -1;
    float values[6] = {};  // position x, y, z, rotation x, y, z
    float scales[6] = {1, 1, 1, 1, 1, 1};
};

struct MdlFixtureSequence {
    float fps = 10;
    int frames = 1;
    int group = 0;
    int motionFlags = 0, motionBone = 0;
    // (bone, channel 0..5) -> the channel's 16-bit words: run headers (valid | total << 8) and values.
    std::map<std::pair<int, int>, std::vector<uint16_t>> channels;
};

struct MdlFixtureSkin {
    int width = 4, height = 4;
    std::vector<uint8_t> pixels;   // width x height, filled with i % 256 when empty
    std::vector<uint8_t> palette;  // 768, grey ramp when empty
};

struct MdlFixtureRecipe {
    std::vector<MdlFixtureBone> bones = {MdlFixtureBone()};
    std::vector<MdlFixtureSequence> sequences = {MdlFixtureSequence()};
    int groupCount = 1;
    struct Point { float x, y, z; int bone; };
    std::vector<Point> vertices = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}};
    std::vector<Point> normals = {{0, 0, 1, 0}};
    // One mesh: counts and corners (vertex, normal, s, t), ended by 0.
    std::vector<int16_t> commands = {3, 0, 0, 0, 0, 1, 0, 4, 0, 2, 0, 0, 4, 0};
    int skinRef = 0;
    bool ownSkins = true;  // false: texture count 0, the skins go to the companion file
    std::vector<MdlFixtureSkin> skins = {MdlFixtureSkin()};
    std::vector<std::vector<int16_t>> families = {{0}};
    int mainFamilies = -1;  // the main file's family count when its skins are elsewhere (-1: 0)
};

struct MdlFixture {
    std::vector<uint8_t> main, companion;
    std::map<int, std::vector<uint8_t>> groups;  // sequence-group files by group number
    // Offsets within main (and within companion for the skin records when ownSkins is false).
    size_t bones = 0, sequences = 0, groupRecords = 0, bodyPart = 0, subModel = 0, mesh = 0, commands = 0,
           vertexBones = 0, textures = 0, skinTable = 0;

    void Put32(std::vector<uint8_t>& file, size_t at, int32_t v);
    void Put16(std::vector<uint8_t>& file, size_t at, int v);
    void PutF(std::vector<uint8_t>& file, size_t at, float v);
    // Writes main as <dir>/<name>.mdl and the companion and group files beside it; returns the main path.
    std::string WriteTo(const std::string& dir, const std::string& name) const;
};

MdlFixture BuildMdlFixture(const MdlFixtureRecipe& recipe);
// A run header word.
inline uint16_t MdlRun(int valid, int total) { return uint16_t(valid | total << 8); }
