#pragma once
// Small hand-made picture files for the texture reader tests, and a scratch folder to hold them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace texture_test {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v);
    Put16(b, v >> 16);
}

// An uncompressed TGA: the 18-byte header, then the given pixel bytes exactly as they go in the file.
inline std::vector<uint8_t> TgaFile(uint32_t width, uint32_t height, uint8_t bpp, const std::vector<uint8_t>& data,
                                    uint8_t descriptor = 0) {
    std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(b, width);
    Put16(b, height);
    b.push_back(bpp);
    b.push_back(descriptor);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// A 24-bit BI_RGB BMP of width x height pixels; rgb holds R,G,B per pixel, rows from the bottom up.
// topDown stores the rows the other way round with a negative height, as some writers do.
inline std::vector<uint8_t> BmpFile(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                                    bool topDown = false, uint32_t infoSize = 40) {
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * uint32_t(height);
    std::vector<uint8_t> b = {'B', 'M'};
    Put32(b, 14 + infoSize + dataSize);
    Put32(b, 0);
    Put32(b, 14 + infoSize);
    Put32(b, infoSize);
    Put32(b, uint32_t(width));
    Put32(b, uint32_t(topDown ? -height : height));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, dataSize);
    b.resize(14 + infoSize, 0);  // resolution and palette counts, and any later header fields
    for (int32_t i = 0; i < height; ++i) {
        const int32_t row = topDown ? height - 1 - i : i;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[(size_t(row) * width + x) * 3];
            b.push_back(p[2]);
            b.push_back(p[1]);
            b.push_back(p[0]);
        }
        for (uint32_t pad = uint32_t(width) * 3; pad < stride; ++pad) b.push_back(0);
    }
    return b;
}

// A plain picture of one colour.
inline std::vector<uint8_t> SolidRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    return rgb;
}


// Runs in another folder for the length of a scope (the game opens its files relative to it).
class InDir {
public:
    explicit InDir(const std::string& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InDir() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

}  // namespace texture_test
