#include "tools/bake/skin_paint.h"

#include <cmath>

SkinCanvas::SkinCanvas(int width, int height) {
    skin_.width = width;
    skin_.height = height;
    skin_.pixels.assign(size_t(width) * height, 0);
    skin_.palette.assign(768, 0);
}

void SkinCanvas::SetRamp(int ramp, Rgb dark, Rgb light) {
    for (int i = 0; i < 32; ++i) {
        float t = i / 31.0f;
        uint8_t* p = &skin_.palette[3 * (ramp * 32 + i)];
        p[0] = uint8_t(std::lround(dark.r + (light.r - dark.r) * t));
        p[1] = uint8_t(std::lround(dark.g + (light.g - dark.g) * t));
        p[2] = uint8_t(std::lround(dark.b + (light.b - dark.b) * t));
    }
}

void SkinCanvas::Put(int x, int y, int ramp, float shade) {
    if (x < 0 || y < 0 || x >= skin_.width || y >= skin_.height) return;
    int s = int(std::lround(shade * 31));
    s = s < 0 ? 0 : s > 31 ? 31 : s;
    skin_.pixels[size_t(y) * skin_.width + x] = uint8_t((ramp & 7) * 32 + s);
}

float Hash01(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffff) / float(0xffffff);
}

float ValueNoise(float x, float y, uint32_t seed, int period) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto H = [&](int i, int j) {
        int w = ((i % period) + period) % period;
        return Hash01(uint32_t(w), uint32_t(j), seed);
    };
    float a = H(ix, iy) + (H(ix + 1, iy) - H(ix, iy)) * tx;
    float b = H(ix, iy + 1) + (H(ix + 1, iy + 1) - H(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

float Fractal(float x, float y, uint32_t seed, int octaves, int period) {
    float sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += ValueNoise(x, y, seed + uint32_t(o) * 977, period) * amp;
        weight += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    return sum / weight;
}
