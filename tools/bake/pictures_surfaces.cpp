// Wall and floor textures for the maps (256 x 256, seamless) and the prize box textures.
#include <cmath>

#include "tools/bake/pictures_scene.h"

namespace {
constexpr int kSize = 256;

float Wrap(float v) { return v - std::floor(v / kSize) * kSize; }
// Noise of the whole tile: period cells across the picture, seamless.
float N(float x, float y, int period, int octaves, uint32_t seed) {
    return TileFbm(x, y, kSize, period, octaves, seed);
}
float NA(float x, float y, int periodX, int periodY, int octaves, uint32_t seed) {
    return TileFbm2(x, y, kSize, periodX, periodY, octaves, seed);
}
// Per-cell random value that repeats with the tile (cellsX cells across).
float CellHash(int cx, int cy, int cellsX, int cellsY, uint32_t seed) {
    return Hash2(((cx % cellsX) + cellsX) % cellsX, ((cy % cellsY) + cellsY) % cellsY, seed);
}
Rgba Shade(const Rgba& c, float k) { return Scale(c, k); }

Canvas Concrete() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float blotch = N(x, y, 4, 4, 6001), grain = N(x, y, 64, 2, 6002);
        Rgba base = Shade(Hex(0x86837c), 0.82f + 0.25f * blotch + 0.12f * (grain - 0.5f));
        if (Hash2(int(x), int(y), 6003) > 0.985f) base = Shade(base, 0.6f);  // pits
        // Formwork seam and tie holes of cast panels.
        const float seam = std::fabs(Wrap(y) - 128);
        if (seam < 1.2f) base = Shade(base, 0.8f);
        for (float hx : {64.0f, 192.0f})
            for (float hy : {32.0f, 160.0f}) {
                const float d = std::hypot(x - hx, y - hy);
                if (d < 3.5f) base = Shade(base, 0.35f);
                else if (d < 6) base = Shade(base, 0.85f);
            }
        return base;
    });
    return c;
}

Canvas Brick() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const int row = int(y) / 32;
        const float shifted = Wrap(x + (row % 2) * 32);
        const int col = int(shifted) / 64;
        const float bx = std::fmod(shifted, 64.0f), by = std::fmod(y, 32.0f);
        const float edge = std::min(std::min(bx, 64 - bx), std::min(by, 32 - by));
        const float mortarNoise = N(x, y, 32, 2, 6101);
        if (edge < 2.2f + mortarNoise) return Shade(Hex(0x8f897c), 0.8f + 0.3f * mortarNoise);
        const float h = CellHash(col, row, 4, 8, 6102);
        Rgba brick = Mix(Hex(0x8a3a26), Hex(0xa85a36), h);
        if (CellHash(col, row, 4, 8, 6103) > 0.85f) brick = Hex(0x5e2c20);  // a burnt one
        brick = Shade(brick, 0.8f + 0.3f * N(x, y, 16, 4, 6104) + 0.1f * Smoothstep(2, 6, edge));
        return brick;
    });
    return c;
}

Canvas Metal() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float brushed = NA(x, y, 4, 64, 3, 6201);
        Rgba base = Shade(Hex(0x6e747a), 0.85f + 0.25f * brushed);
        // Raised diamond tread in alternating directions on a 32-pixel grid.
        const float cx = std::fmod(x, 32.0f) - 16, cy = std::fmod(y, 32.0f) - 16;
        const bool flip = ((int(x) / 32 + int(y) / 32) % 2) == 0;
        const float a = flip ? 0.785f : -0.785f;
        const float u = cx * std::cos(a) - cy * std::sin(a), v = cx * std::sin(a) + cy * std::cos(a);
        const float bump = SdBox(u, v, 0, 0, 9, 2.2f, 2.2f);
        if (bump < 0) base = Shade(base, 1.15f + 0.1f * (v > 0 ? 1 : -1));
        else if (bump < 1.5f) base = Shade(base, 0.7f);
        const float rust = Smoothstep(0.6f, 0.8f, N(x, y, 4, 5, 6202));
        return Mix(base, Shade(Hex(0x6a3a1c), 0.8f + 0.4f * brushed), rust * 0.8f);
    });
    return c;
}

Canvas Crate() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float border = std::min(std::min(x, kSize - x), std::min(y, kSize - y));
        const float brace = std::fabs(x - y) / 1.41421356f;
        const bool frame = border < 26;
        const bool diagonal = !frame && brace < 16;
        const int plank = int(y) / 41;
        float grain;
        Rgba wood;
        if (frame || diagonal) {
            grain = frame && (x < 26 || x > kSize - 26) && !(y < 26 || y > kSize - 26) ? NA(x, y, 48, 2, 4, 6301)
                                                                                         : NA(x, y, 2, 48, 4, 6301);
            if (diagonal) grain = NA(x + y, x - y, 2, 24, 4, 6302);
            wood = Shade(Hex(0xa07440), 0.85f + 0.35f * grain);
        } else {
            grain = NA(x, y, 2, 40, 4, 6303 + uint32_t(plank));
            wood = Shade(Hex(0x8a6234), 0.7f + 0.35f * grain);
            if (std::fmod(y, 41.0f) < 2) wood = Shade(wood, 0.4f);  // gaps between planks
        }
        const bool edge = std::fabs(border - 26) < 1.5f || (!frame && std::fabs(brace - 16) < 1.5f);
        if (edge) wood = Shade(wood, 0.45f);
        for (float nx : {13.0f, kSize - 13.0f})
            for (float ny : {13.0f, kSize - 13.0f})
                if (std::hypot(x - nx, y - ny) < 3) wood = Hex(0x3a3836);
        return wood;
    });
    return c;
}

Canvas Tiles() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float tx = std::fmod(x, 64.0f), ty = std::fmod(y, 64.0f);
        const float edge = std::min(std::min(tx, 64 - tx), std::min(ty, 64 - ty));
        const float dirt = N(x, y, 8, 4, 6401);
        if (edge < 2) return Shade(Hex(0x4a4a46), 0.8f + 0.3f * dirt);
        const float h = CellHash(int(x) / 64, int(y) / 64, 4, 4, 6402);
        Rgba tile = Mix(Hex(0xc8ccc4), Hex(0xb4bab2), h);
        tile = Shade(tile, 0.92f + 0.08f * Smoothstep(2, 8, edge));
        const float grime = Smoothstep(0.5f, 0.9f, dirt) * 0.25f + 0.25f * (1.0f - Smoothstep(2, 7, edge));
        return Mix(tile, Hex(0x6e6a58), grime);
    });
    return c;
}

Canvas Dirt() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float n = N(x, y, 8, 6, 6501), patches = N(x, y, 3, 3, 6502);
        Rgba d = Mix(Hex(0x5a4530), Hex(0x7a6040), n);
        d = Mix(d, Hex(0x3c2e20), 0.5f * Smoothstep(0.55f, 0.75f, patches));
        // Pebbles: one small stone in some cells of a 16-pixel grid.
        const int cx = int(x) / 16, cy = int(y) / 16;
        if (CellHash(cx, cy, 16, 16, 6503) > 0.8f) {
            const float px = cx * 16 + 4 + 8 * CellHash(cx, cy, 16, 16, 6504);
            const float py = cy * 16 + 4 + 8 * CellHash(cx, cy, 16, 16, 6505);
            const float r = 1.5f + 2.5f * CellHash(cx, cy, 16, 16, 6506);
            const float dist = std::hypot(x - px, y - py);
            const float stone = Clamp01(r - dist);
            d = Mix(d, Shade(Mix(Hex(0x6e6456), Hex(0x8a8070), CellHash(cx, cy, 16, 16, 6507)), 0.85f + 0.25f * (py - y) / r),
                    stone);
            if (dist > r && dist < r + 2) d = Shade(d, 0.8f + 0.1f * (dist - r));  // its shadow in the soil
        }
        return d;
    });
    return c;
}

float RockHeight(float x, float y) {
    const float ridged = 1.0f - std::fabs(2 * N(x, y, 6, 5, 6602) - 1);
    return N(x, y, 4, 6, 6601) * 0.7f + ridged * ridged * 0.5f;
}

Canvas Rock() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float h = RockHeight(x, y);
        // Light from the upper left over the bumps.
        const float slope = (RockHeight(x - 1, y - 1) - RockHeight(x + 1, y + 1)) * 9;
        const float strata = 0.5f + 0.5f * std::sin((y + 20 * N(x, y, 2, 3, 6603)) / kSize * 2 * 3.14159265f * 6);
        Rgba r = Mix(Hex(0x4e4a44), Hex(0x948c7c), Clamp01(h));
        r = Mix(r, Hex(0x6e6250), 0.25f * strata);
        return Shade(r, Clamp01(0.85f + slope) * 1.1f);
    });
    return c;
}

Canvas Planks() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const int board = int(y) / 32;
        const float joint = 64 + 128 * CellHash(board, 0, 8, 1, 6701);
        const float along = Wrap(x - joint);
        const int stretch = int(Wrap(x - joint)) / 128;
        const float h = CellHash(board, stretch, 8, 2, 6702);
        const float grain = NA(x, y + h * 50, 1, 24, 5, 6703);
        Rgba w = Mix(Hex(0x6a4426), Hex(0x9a6a3c), h * 0.6f + grain * 0.4f);
        w = Shade(w, 0.8f + 0.3f * grain);
        const float by = std::fmod(y, 32.0f);
        if (by < 1.5f || std::fmod(along, 128.0f) < 1.5f) w = Shade(w, 0.3f);  // gaps
        for (float nx : {6.0f, 122.0f})
            for (float ny : {9.0f, 23.0f})
                if (std::hypot(std::fmod(along, 128.0f) - nx, by - ny) < 1.5f) w = Hex(0x2a2622);
        return w;
    });
    return c;
}

Canvas Plaster() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float n = N(x, y, 4, 5, 6801), fine = N(x, y, 64, 2, 6802);
        Rgba p = Shade(Hex(0xb8ae98), 0.9f + 0.12f * n + 0.06f * (fine - 0.5f));
        const float stain = Smoothstep(0.62f, 0.8f, N(x, y, 3, 4, 6803));
        p = Mix(p, Hex(0x8a7a5c), 0.45f * stain);
        const float crack = 1.0f - std::fabs(2 * N(x, y, 5, 4, 6804) - 1);
        const float where = Smoothstep(0.6f, 0.7f, N(x, y, 4, 2, 6805));
        return Shade(p, 1.0f - 0.4f * where * Smoothstep(0.975f, 0.995f, crack));
    });
    return c;
}

Canvas Asphalt() {
    Canvas c(kSize, kSize);
    c.Shade([](float x, float y) {
        const float n = N(x, y, 6, 4, 6901);
        Rgba a = Shade(Hex(0x3a3a3c), 0.85f + 0.3f * n);
        const float speck = Hash2(int(x), int(y), 6902);
        if (speck > 0.9f) a = Shade(a, 1.35f);
        else if (speck < 0.05f) a = Shade(a, 0.6f);
        const float crack = 1.0f - std::fabs(2 * N(x, y, 3, 5, 6903) - 1);
        const float where = Smoothstep(0.55f, 0.65f, N(x, y, 2, 2, 6904));
        return Shade(a, 1.0f - 0.5f * where * Smoothstep(0.98f, 0.996f, crack));
    });
    return c;
}

// Prize boxes: a first-aid box and an ammunition box.
Canvas HealthBox() {
    const int size = 128;
    Canvas c(size, size);
    c.Shade([size](float x, float y) {
        const float border = std::min(std::min(x, size - x), std::min(y, size - y));
        Rgba w = Shade(Hex(0xeeeeea), 0.93f + 0.07f * Fbm(x / 16, y / 16, 8, 3, 7001));
        if (border < 8) w = Shade(Hex(0xc8c8c4), 0.9f + 0.1f * (border / 8));
        const float cross = std::min(SdBox(x, y, 64, 64, 34, 12), SdBox(x, y, 64, 64, 12, 34));
        if (cross < 0) w = Hex(0xd81818);
        else if (cross < 2) w = Hex(0x901010);
        return w;
    });
    return c;
}

Canvas AmmoBox() {
    const int size = 128;
    Canvas c(size, size);
    c.Shade([size](float x, float y) {
        const float border = std::min(std::min(x, size - x), std::min(y, size - y));
        Rgba o = Shade(Hex(0x5a6030), 0.85f + 0.25f * Fbm(x / 12, y / 12, 0, 4, 7101));
        if (border < 6) o = Shade(o, 0.65f);
        if (std::fabs(y - 24) < 3 || std::fabs(y - 104) < 3) o = Shade(o, 1.25f);  // ribs
        return o;
    });
    const View view{size, size, float(size), float(size)};
    PaintCaption(c, view, "AMMO", "DejaVuSansCondensed-Bold.ttf", 64, 40, 18, Hex(0xe8d060), 1);
    // Rounds drawn above the lettering.
    ShapeLayer rounds(view);
    for (int i = 0; i < 5; ++i) {
        const float x = 34 + 15.0f * i;
        rounds.Box(x, 74, 5, 12, 1);
        rounds.Polygon({{x - 5, 86}, {x + 5, 86}, {x + 3, 94}, {x, 97}, {x - 3, 94}});
    }
    PaintLayer(c, rounds, Hex(0xd0a040));
    return c;
}

bool BakeSurfaces(const BakeContext& ctx) {
    struct Entry {
        const char* name;
        Canvas (*make)();
    };
    const Entry surfaces[] = {{"concrete", Concrete}, {"brick", Brick},   {"metal", Metal},     {"crate", Crate},
                              {"tiles", Tiles},       {"dirt", Dirt},     {"rock", Rock},       {"planks", Planks},
                              {"plaster", Plaster},   {"asphalt", Asphalt}};
    for (const Entry& e : surfaces)
        if (!SaveBmp(ctx, std::string("base/textures/surfaces/") + e.name + ".bmp", e.make())) return false;
    return SaveBmp(ctx, "base/textures/objects/health.bmp", HealthBox()) &&
           SaveBmp(ctx, "base/textures/objects/ammo.bmp", AmmoBox());
}
}  // namespace

BAKE_WRITER("surface textures", 10, BakeSurfaces);
