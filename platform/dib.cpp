#include "platform/dib.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace {
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionNone = 0;

uint32_t U16At(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32At(const uint8_t* p) { return U16At(p) | U16At(p + 2) << 16; }
}  // namespace

BmpImage* DecodeDibImage(const uint8_t* data, size_t size) {
    if (!data || size < kFileHeaderSize + kInfoHeaderSize) return nullptr;
    if (data[0] != 'B' || data[1] != 'M') return nullptr;
    const uint64_t pixelOffset = U32At(data + 10);
    const uint64_t infoSize = U32At(data + 14);
    // Later header versions only append fields to the 40-byte one.
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize) return nullptr;
    const int32_t width = int32_t(U32At(data + 18));
    const int32_t rawHeight = int32_t(U32At(data + 22));
    const uint32_t bitCount = U16At(data + 28);
    const uint32_t compression = U32At(data + 30);
    if (bitCount != 24 || compression != kCompressionNone) return nullptr;
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return nullptr;
    const bool topDown = rawHeight < 0;
    const uint64_t height = topDown ? uint64_t(-int64_t(rawHeight)) : uint64_t(rawHeight);

    // Every row but the last must be there with its padding; the last needs only its pixels.
    const uint64_t rowBytes = uint64_t(width) * 3;
    const uint64_t stride = (rowBytes + 3) & ~uint64_t(3);
    if (pixelOffset > size) return nullptr;
    const uint64_t available = size - pixelOffset;
    if ((height - 1) > available / stride) return nullptr;
    if (stride * (height - 1) + rowBytes > available) return nullptr;

    BmpImage* image = static_cast<BmpImage*>(std::malloc(sizeof(BmpImage)));
    if (!image) return nullptr;
    image->pixels = static_cast<uint8_t*>(std::malloc(size_t(rowBytes * height)));
    if (!image->pixels) {
        std::free(image);
        return nullptr;
    }
    image->width = width;
    image->height = int32_t(height);
    for (uint64_t row = 0; row < height; ++row) {
        const uint8_t* in = data + pixelOffset + row * stride;
        const uint64_t outRow = topDown ? height - 1 - row : row;
        uint8_t* out = image->pixels + outRow * rowBytes;
        for (int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return image;
}

BmpImage* LoadDibImage(const char* file) {
    FILE* f = OpenGameFile(file, "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return nullptr;
    return DecodeDibImage(bytes.data(), bytes.size());
}
