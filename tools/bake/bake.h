#pragma once
// The content baker: every writer registers itself and writes its part of the tree.
#include <cstdint>
#include <string>
#include <vector>

struct BakeContext {
    std::string gameDir;     // build/game: base/ and textures/ go here
    std::string contentDir;  // hand-written sources (shaders, texts)
};

typedef bool (*BakeWriterFn)(const BakeContext& ctx);

// Writers run in the order of their `order` value, then by name; each returns false on failure.
struct BakeWriterRegistrar {
    BakeWriterRegistrar(const char* name, int order, BakeWriterFn fn);
};
#define BAKE_WRITER(name, order, fn) static BakeWriterRegistrar s_bakeWriter_##fn(name, order, fn)

// File helpers shared by every writer.
bool MakeDirs(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool CopyFile(const std::string& from, const std::string& to);

// Little-endian byte builder for the binary formats.
struct ByteWriter {
    std::vector<uint8_t> bytes;
    void U8(uint32_t v) { bytes.push_back(uint8_t(v)); }
    void U16(uint32_t v) { U8(v); U8(v >> 8); }
    void U32(uint32_t v) { U16(v); U16(v >> 16); }
    void I8(int v) { U8(uint32_t(v)); }
    void I16(int v) { U16(uint32_t(v)); }
    void I32(int v) { U32(uint32_t(v)); }
    void F32(float f);
    void Raw(const void* data, size_t n);
    void FixedString(const std::string& s, size_t n);  // NUL-padded to n bytes
    void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    size_t Size() const { return bytes.size(); }
};
