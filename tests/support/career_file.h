#pragma once
// The campaign file of the working folder, as bytes: what the game wrote, and files a test hands it.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

// Little-endian 32-bit integers, four bytes each.
inline std::vector<uint8_t> CareerBytes(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes;
    for (int32_t v : values)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(uint32_t(v) >> shift));
    return bytes;
}

// base/career.inf as it stands; empty when there is none.
inline std::vector<uint8_t> ReadCareerFile() {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen("base/career.inf", "rb");
    if (!f) return bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
    std::fclose(f);
    return bytes;
}

inline bool WriteCareerFile(const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen("base/career.inf", "wb");
    if (!f) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}
