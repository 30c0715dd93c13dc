#include "tools/bake/image_writer.h"

#include "tools/bake/bake.h"

// Both formats store the bottom row first, each pixel as B, G, R (and A), each row padded as given.
static void AppendRowsBottomUp(ByteWriter& w, const BakeImage& image, bool alpha, size_t rowPadding) {
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = &image.rgba[size_t(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x) {
            w.U8(row[x * 4 + 2]);
            w.U8(row[x * 4 + 1]);
            w.U8(row[x * 4 + 0]);
            if (alpha) w.U8(row[x * 4 + 3]);
        }
        w.Zeros(rowPadding);
    }
}

std::vector<uint8_t> EncodeBmp(const BakeImage& image) {
    const int rowBytes = (image.width * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(rowBytes) * image.height;
    ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(54 + dataSize);
    w.U32(0);
    w.U32(54);
    w.U32(40);
    w.I32(image.width);
    w.I32(image.height);
    w.U16(1);
    w.U16(24);
    w.U32(0);  // BI_RGB
    w.U32(dataSize);
    w.I32(2835);
    w.I32(2835);
    w.U32(0);
    w.U32(0);
    AppendRowsBottomUp(w, image, false, size_t(rowBytes - image.width * 3));
    return w.bytes;
}

std::vector<uint8_t> EncodeTga(const BakeImage& image, int bpp) {
    ByteWriter w;
    const uint8_t header[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    w.Raw(header, 12);
    w.U16(uint32_t(image.width));
    w.U16(uint32_t(image.height));
    w.U8(uint32_t(bpp));
    w.U8(bpp == 32 ? 8 : 0);
    AppendRowsBottomUp(w, image, bpp == 32, 0);
    return w.bytes;
}

bool WriteBmp(const std::string& path, const BakeImage& image) { return WriteFileBytes(path, EncodeBmp(image)); }

bool WriteTga(const std::string& path, const BakeImage& image, int bpp) {
    return (bpp == 24 || bpp == 32) && WriteFileBytes(path, EncodeTga(image, bpp));
}
