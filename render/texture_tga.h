#pragma once
// The reader of uncompressed true-colour TGA files.
#include <cstdint>
#include <cstdio>

// R,G,B(,A) pixels of one picture, rows in file order; pixels come from malloc.
struct TgaImage {
    int32_t width;
    int32_t height;
    int32_t components;  // 3 or 4
    uint8_t* pixels;
};

// Reads a TGA from the start of the file: only the exact uncompressed true-colour header with no
// image ID and no colour map, 24 or 32 bits, nonzero sizes and every pixel present is accepted.
// On refusal nothing stays allocated and the image is untouched.
bool ReadTgaImage(FILE* file, TgaImage* image);
