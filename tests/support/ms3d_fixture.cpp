#include "tests/support/ms3d_fixture.h"

#include <cstring>

namespace {
struct Out {
    std::vector<uint8_t>& b;
    void U8(uint32_t v) { b.push_back(uint8_t(v)); }
    void U16(uint32_t v) { U8(v); U8(v >> 8); }
    void U32(uint32_t v) { U16(v); U16(v >> 16); }
    void F32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Fill(size_t n, uint8_t v) { b.insert(b.end(), n, v); }
};
}  // namespace

Ms3dFixture Ms3dFixture::Standard() {
    Ms3dFixture f;
    f.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, -3}};
    f.triangles = {{0, 1, 2}, {0, 2, 3}};
    f.groups = {{{0}, 0}, {{1, 0}, 0xFF}};
    f.textures = {"base/a.tga", ""};
    return f;
}

std::vector<uint8_t> Ms3dFixture::Bytes() const {
    std::vector<uint8_t> bytes;
    Out o{bytes};
    bytes.insert(bytes.end(), magic, magic + 10);
    o.U32(uint32_t(version));
    o.U16(uint32_t(vertices.size()));
    for (const auto& v : vertices) {
        o.U8(0);
        for (float c : v) o.F32(c);
        o.U8(0xFF);
        o.U8(1);
    }
    o.U16(uint32_t(triangles.size()));
    for (size_t i = 0; i < triangles.size(); ++i) {
        o.U16(0);
        for (uint16_t v : triangles[i]) o.U16(v);
        for (int k = 0; k < 3; ++k) {
            o.F32(float(i));
            o.F32(float(k));
            o.F32(1);
        }
        for (int k = 0; k < 3; ++k) o.F32(0.1f * (k + 1));
        for (float t : fileT) o.F32(t);
        o.U8(1);
        o.U8(0);
    }
    o.U16(uint32_t(groups.size()));
    for (const Ms3dFixtureGroup& g : groups) {
        o.U8(0);
        o.Fill(32, 'g');
        o.U16(uint32_t(g.triangles.size()));
        for (uint16_t t : g.triangles) o.U16(t);
        o.U8(g.material);
    }
    o.U16(uint32_t(textures.size()));
    for (const std::string& t : textures) {
        o.Fill(32, 'm');
        for (int k = 0; k < 18; ++k) o.F32(0.5f);  // colours, shininess, transparency
        o.U8(0);
        std::string path = t.substr(0, 128);
        bytes.insert(bytes.end(), path.begin(), path.end());
        o.Fill(128 - path.size(), 0);
        o.Fill(128, 'a');  // alpha map path, read past
    }
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}
