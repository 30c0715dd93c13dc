// Text for the pictures, rasterised with FreeType from the DejaVu fonts.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/bake/pictures.h"

std::string DejaVuFont(const char* file) { return std::string("/usr/share/fonts/truetype/dejavu/") + file; }

TextMask RenderText(const std::string& fontFile, const std::string& text, int pixelHeight, float xScale, int margin,
                    int letterSpacing) {
    TextMask out;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return out;
    FT_Face face;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "bake: cannot open font %s\n", fontFile.c_str());
        FT_Done_FreeType(library);
        return out;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelHeight));
    FT_Matrix squeeze = {FT_Fixed(xScale * 65536.0f), 0, 0, 0x10000};
    FT_Set_Transform(face, &squeeze, nullptr);

    struct Placed {
        int x, top, w, h;
        std::vector<uint8_t> bits;
    };
    std::vector<Placed> glyphs;
    int pen = 0, left = 0, right = 0;
    const int ascender = int(face->size->metrics.ascender >> 6);
    const int descender = int(-(face->size->metrics.descender >> 6));
    for (unsigned char c : text) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        Placed p{pen + g->bitmap_left, g->bitmap_top, int(g->bitmap.width), int(g->bitmap.rows), {}};
        for (int row = 0; row < p.h; ++row) {
            const uint8_t* src = g->bitmap.buffer + row * g->bitmap.pitch;
            p.bits.insert(p.bits.end(), src, src + p.w);
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x + p.w);
        pen += int(g->advance.x >> 6) + letterSpacing;
        glyphs.push_back(std::move(p));
    }
    right = std::max(right, pen - letterSpacing);
    out.mask = Mask(right - left + 2 * margin, ascender + descender + 2 * margin);
    out.baseline = margin + ascender;
    for (const Placed& p : glyphs)
        for (int row = 0; row < p.h; ++row)
            for (int col = 0; col < p.w; ++col) {
                const int x = p.x - left + margin + col, y = out.baseline - p.top + row;
                if (x < 0 || y < 0 || x >= out.mask.width || y >= out.mask.height) continue;
                float& a = out.mask.Ref(x, y);
                a = std::max(a, float(p.bits[size_t(row) * p.w + col]) / 255.0f);
            }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return out;
}
