// The TGA reader on arbitrary bytes: refusals are fine, reads or writes out of bounds are not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "render/texture_tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<uint8_t> copy(data, data + size);
    FILE* f = fmemopen(copy.data(), copy.size(), "rb");
    if (!f) return 0;
    TgaImage image{};
    if (ReadTgaImage(f, &image)) {
        // Touch every byte the reader claims to hold.
        const size_t bytes = size_t(image.width) * image.height * image.components;
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < bytes; ++i) sum = uint8_t(sum + image.pixels[i]);
        std::free(image.pixels);
    }
    std::fclose(f);
    return 0;
}
