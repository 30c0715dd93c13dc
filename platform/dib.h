#pragma once
// Our BMP reader, in the place of the platform's device-independent-bitmap loader.
#include <cstddef>
#include <cstdint>

// A decoded picture: packed R,G,B rows from the bottom of the picture up, no row padding.
// The record and its pixels come from malloc; the receiver frees the pixels, then the record.
struct BmpImage {
    int32_t width;
    int32_t height;
    uint8_t* pixels;
};

// Uncompressed 24-bit BMP (BI_RGB, bottom-up or top-down rows) from memory, or null.
BmpImage* DecodeDibImage(const uint8_t* data, size_t size);
// The same from a file of the game; null when it cannot be read or decoded. Shows nothing.
BmpImage* LoadDibImage(const char* file);
