#pragma once
// A small painting kit for the baked pictures: a float canvas, tiling noise, anti-aliased shapes,
// text from FreeType, and the writers that turn a canvas into the game's BMP and TGA files.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/bake/bake.h"
#include "tools/bake/image_writer.h"

// Runs row(0) .. row(rows - 1) on a few threads; each call must touch only its own row.
void ForEachRow(int rows, const std::function<void(int)>& row);

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
Rgba Scale(const Rgba& c, float k);  // colour times k, alpha kept
float Clamp01(float v);
float Smoothstep(float edge0, float edge1, float v);

// RGBA in 0..1, rows from the top of the picture; pixel centres at (x + 0.5, y + 0.5).
struct Canvas {
    int width = 0, height = 0;
    std::vector<Rgba> px;

    Canvas(int w, int h, const Rgba& fill = Rgba{0, 0, 0, 0});
    Rgba& At(int x, int y) { return px[size_t(y) * width + x]; }
    const Rgba& At(int x, int y) const { return px[size_t(y) * width + x]; }
    // Paints colour c over the pixel with the given coverage (alpha compositing).
    void Over(int x, int y, const Rgba& c, float coverage);
    // Adds colour c times coverage times its alpha to the pixel's colour.
    void Add(int x, int y, const Rgba& c, float coverage);
    // Sets every pixel from f(px, py) with pixel-centre coordinates.
    void Shade(const std::function<Rgba(float, float)>& f);
    // Paints over every pixel whose coverage from f (pixel-centre coordinates) is above zero.
    void OverShape(const std::function<float(float, float)>& coverage, const Rgba& c);
    void OverShape(const std::function<float(float, float)>& coverage, const std::function<Rgba(float, float)>& c);
    BakeImage ToImage() const;
};

// Deterministic noise. Hash values are 0..1; ValueNoise and Fbm tile with the given period in cells.
float Hash2(int x, int y, uint32_t seed);
float Hash3(int x, int y, int z, uint32_t seed);
float ValueNoise(float x, float y, int period, uint32_t seed);
// Octaves of ValueNoise from `period` cells up, each twice as fine and half as strong; 0..1.
float Fbm(float x, float y, int period, int octaves, uint32_t seed);
// The same over a picture of the given size in pixels, seamless across its edges.
float TileFbm(float px, float py, int size, int period, int octaves, uint32_t seed);
// Seamless too, with its own number of cells along each axis (streaks, grain).
float TileFbm2(float px, float py, int size, int periodX, int periodY, int octaves, uint32_t seed);

// A small fixed-seed generator for placing things.
class BakeRandom {
public:
    explicit BakeRandom(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next();                       // 0..1
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    int Below(int n) { return int(Next() * float(n)) % n; }

private:
    uint32_t state_;
};

// Signed distances (negative inside) and their pixel coverage.
float Coverage(float distance, float softness = 1.0f);
float SdCircle(float x, float y, float cx, float cy, float r);
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float SdBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius = 0);
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
struct Point {
    float x, y;
};
float SdPolygon(float x, float y, const std::vector<Point>& poly);

// A coverage mask, 0..1, rows from the top.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> a;
    Mask() = default;
    Mask(int w, int h) : width(w), height(h), a(size_t(w) * h, 0.0f) {}
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : a[size_t(y) * width + x];
    }
    float& Ref(int x, int y) { return a[size_t(y) * width + x]; }
};
Mask BlurMask(const Mask& m, int radius);    // box blur, three passes
Mask DilateMask(const Mask& m, int radius);  // round max filter

// A DejaVu font file of the system's font package.
std::string DejaVuFont(const char* file);
// Text rasterised by FreeType; the mask leaves `margin` pixels round the ink. xScale squeezes the
// glyphs sideways for pictures that are stretched when drawn. baseline: row of the baseline.
struct TextMask {
    Mask mask;
    int baseline = 0;
};
TextMask RenderText(const std::string& fontFile, const std::string& text, int pixelHeight, float xScale = 1.0f,
                    int margin = 0, int letterSpacing = 0);
// Paints the mask over the canvas with its top-left corner at (x, y), coloured per pixel.
void StampMask(Canvas& canvas, const Mask& mask, int x, int y, const std::function<Rgba(int, int)>& color);
void StampMaskAdd(Canvas& canvas, const Mask& mask, int x, int y, const Rgba& color);

// Writers into the game folder; paths relative to it.
bool SaveBmp(const BakeContext& ctx, const std::string& path, const Canvas& canvas);
bool SaveTga(const BakeContext& ctx, const std::string& path, const Canvas& canvas);  // 32-bit with alpha
std::string BmpSlotPath(int slot);
std::string TgaSlotPath(int slot);
