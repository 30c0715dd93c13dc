#pragma once
// Picture files for the sample content: 24-bit BMP and 24/32-bit TGA.
#include <cstdint>
#include <string>
#include <vector>

// RGBA pixels, rows from the top of the picture.
struct BakeImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    BakeImage() = default;
    BakeImage(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        uint8_t* p = At(x, y);
        p[0] = r; p[1] = g; p[2] = b; p[3] = a;
    }
};

std::vector<uint8_t> EncodeBmp(const BakeImage& image);           // 24-bit BI_RGB, bottom-up, padded rows
std::vector<uint8_t> EncodeTga(const BakeImage& image, int bpp);  // 24 or 32, bottom row first
bool WriteBmp(const std::string& path, const BakeImage& image);
bool WriteTga(const std::string& path, const BakeImage& image, int bpp);
