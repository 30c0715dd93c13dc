#include "render/texture_tga.h"

#include <cstdlib>
#include <cstring>

namespace {
// Image type 2 with every other field of the first 12 bytes zero: no ID, no colour map, origin 0.
const uint8_t kHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Bytes left after the current position; -1 when the file cannot tell.
long RemainingBytes(FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}
}  // namespace

bool ReadTgaImage(FILE* file, TgaImage* image) {
    if (!file || !image) return false;
    uint8_t header[12];
    if (std::fread(header, 1, 12, file) != 12 || std::memcmp(header, kHeader, 12) != 0) return false;
    uint8_t sizes[6];
    if (std::fread(sizes, 1, 6, file) != 6) return false;
    const int32_t width = sizes[0] + 256 * sizes[1];
    const int32_t height = sizes[2] + 256 * sizes[3];
    const int32_t bytesPerPixel = sizes[4] / 8;
    // Other depths would not fill the pixel layout the upload assumes.
    if ((sizes[4] != 24 && sizes[4] != 32) || width == 0 || height == 0) return false;

    const size_t size = size_t(width) * size_t(height) * size_t(bytesPerPixel);
    // A file shorter than its header announces is refused before anything is allocated.
    const long remaining = RemainingBytes(file);
    if (remaining < 0 || size_t(remaining) < size) return false;
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(size));
    if (!pixels) return false;
    if (std::fread(pixels, 1, size, file) != size) {
        std::free(pixels);
        return false;
    }
    for (size_t i = 0; i < size; i += size_t(bytesPerPixel)) {
        const uint8_t blue = pixels[i];
        pixels[i] = pixels[i + 2];
        pixels[i + 2] = blue;
    }
    image->width = width;
    image->height = height;
    image->components = bytesPerPixel;
    image->pixels = pixels;
    return true;
}
