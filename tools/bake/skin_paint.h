#pragma once
// Painting 8-bit paletted skins: eight colour ramps of 32 shades and smooth value noise.
#include <cstdint>

#include "tools/bake/mdl_writer.h"

struct Rgb {
    float r, g, b;  // 0..255
};

class SkinCanvas {
public:
    SkinCanvas(int width, int height);
    // Shade 0 is `dark`, shade 31 `light`.
    void SetRamp(int ramp, Rgb dark, Rgb light);
    void Put(int x, int y, int ramp, float shade);
    // Fills a rectangle; the painter gives ramp and shade from the pixel's place in the rectangle (0..1).
    template <typename F>
    void Fill(int x0, int y0, int x1, int y1, F painter) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int ramp = 0;
                float shade = 0;
                painter(float(x - x0 + 0.5f) / float(x1 - x0), float(y - y0 + 0.5f) / float(y1 - y0), x, y, ramp,
                        shade);
                Put(x, y, ramp, shade);
            }
    }
    const MdlWriterSkin& Skin() const { return skin_; }
    int Width() const { return skin_.width; }
    int Height() const { return skin_.height; }

private:
    MdlWriterSkin skin_;
};

// Smooth noise in 0..1 with a period of `period` cells in x (so a tube's seam meets itself).
float ValueNoise(float x, float y, uint32_t seed, int period = 1 << 20);
// Several octaves of ValueNoise, in 0..1.
float Fractal(float x, float y, uint32_t seed, int octaves, int period = 1 << 20);
// Deterministic hash in 0..1.
float Hash01(uint32_t a, uint32_t b, uint32_t seed);
