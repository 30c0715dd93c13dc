// The BMP reader on arbitrary bytes: refusals are fine, reads or writes out of bounds are not.
#include <cstdint>
#include <cstdlib>

#include "platform/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BmpImage* image = DecodeDibImage(data, size);
    if (!image) return 0;
    const size_t bytes = size_t(image->width) * image->height * 3;
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < bytes; ++i) sum = uint8_t(sum + image->pixels[i]);
    std::free(image->pixels);
    std::free(image);
    return 0;
}
