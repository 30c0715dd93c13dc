// The glyph sheet of both bitmap fonts (TGA slot 7): 16 x 16 cells of 32 pixels, white with the
// glyph's coverage as alpha. Printable ASCII fills rows 8-13 and again rows 0-5.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "tools/bake/pictures.h"

namespace {
constexpr int kCell = 32;
constexpr int kSheet = 16 * kCell;
constexpr int kPixelSize = 27;
constexpr float kNarrow = 0.92f;  // ink within 55% of the cell: the small font advances 10 of 18
constexpr int kBaselineFromBottom = 8;
constexpr int kLeftMargin = 1;

bool BakeFontSheet(const BakeContext& ctx) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face;
    const std::string file = DejaVuFont("DejaVuSansMono-Bold.ttf");
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelSize);
    FT_Matrix narrow = {FT_Fixed(kNarrow * 65536.0f), 0, 0, 0x10000};
    FT_Set_Transform(face, &narrow, nullptr);

    Canvas sheet(kSheet, kSheet, Rgba{1, 1, 1, 0});
    for (int c = 33; c < 127; ++c) {
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        for (int half = 0; half < 2; ++half) {
            const int glyph = c - 32 + 128 * half;
            const int cellX = (glyph % 16) * kCell, cellY = (glyph / 16) * kCell;
            const int originX = cellX + kLeftMargin + g->bitmap_left;
            const int originY = cellY + kCell - kBaselineFromBottom - g->bitmap_top;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const int x = originX + int(col), y = originY + int(row);
                    // Nothing may bleed into a neighbouring cell.
                    if (x <= cellX || y <= cellY || x >= cellX + kCell - 1 || y >= cellY + kCell - 1) continue;
                    sheet.At(x, y).a = float(g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col]) / 255.0f;
                }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return SaveTga(ctx, TgaSlotPath(7), sheet);
}
}  // namespace

BAKE_WRITER("font sheet", 10, BakeFontSheet);
