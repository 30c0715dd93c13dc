// The painting kit: canvas, noise, shapes, masks and the picture file writers.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "tools/bake/pictures.h"

void ForEachRow(int rows, const std::function<void(int)>& row) {
    const int threads = int(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int y = next++; y < rows; y = next++) row(y);
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

Rgba Hex(uint32_t rgb, float alpha) {
    return Rgba{float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Scale(const Rgba& c, float k) { return Rgba{c.r * k, c.g * k, c.b * k, c.a}; }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float Smoothstep(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int w, int h, const Rgba& fill) : width(w), height(h), px(size_t(w) * h, fill) {}

void Canvas::Over(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    Rgba& d = At(x, y);
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::Add(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float k = c.a * coverage;
    Rgba& d = At(x, y);
    d.r += c.r * k;
    d.g += c.g * k;
    d.b += c.b * k;
}

void Canvas::Shade(const std::function<Rgba(float, float)>& f) {
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) At(x, y) = f(float(x) + 0.5f, float(y) + 0.5f);
    });
}

void Canvas::OverShape(const std::function<float(float, float)>& coverage, const Rgba& c) {
    OverShape(coverage, [&c](float, float) { return c; });
}

void Canvas::OverShape(const std::function<float(float, float)>& coverage,
                       const std::function<Rgba(float, float)>& c) {
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            const float k = coverage(fx, fy);
            if (k > 0) Over(x, y, c(fx, fy), k);
        }
    });
}

BakeImage Canvas::ToImage() const {
    BakeImage image(width, height);
    auto byte = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); };
    ForEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& c = At(x, y);
            image.Set(x, y, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
    });
    return image;
}

static uint32_t Mix32(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float Hash2(int x, int y, uint32_t seed) {
    const uint32_t h = Mix32(uint32_t(x) * 0x8da6b343u ^ Mix32(uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu));
    return float(h >> 8) / 16777216.0f;
}

float Hash3(int x, int y, int z, uint32_t seed) { return Hash2(x, int(Mix32(uint32_t(y) ^ Mix32(uint32_t(z)))), seed); }

// Value noise on an integer lattice that wraps every periodX and periodY cells (0: no wrap).
static float LatticeNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    auto wrap = [](int v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
    const int x0 = wrap(int(fx), periodX), x1 = wrap(int(fx) + 1, periodX);
    const int y0 = wrap(int(fy), periodY), y1 = wrap(int(fy) + 1, periodY);
    const float sx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const float sy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = Hash2(x0, y0, seed), b = Hash2(x1, y0, seed);
    const float c = Hash2(x0, y1, seed), d = Hash2(x1, y1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

static float LatticeFbm(float x, float y, int periodX, int periodY, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    int scale = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * LatticeNoise(x * float(scale), y * float(scale), periodX * scale, periodY * scale,
                                        seed + uint32_t(o) * 1013u);
        total += amplitude;
        amplitude *= 0.5f;
        scale *= 2;
    }
    return sum / total;
}

float ValueNoise(float x, float y, int period, uint32_t seed) { return LatticeNoise(x, y, period, period, seed); }

float Fbm(float x, float y, int period, int octaves, uint32_t seed) {
    return LatticeFbm(x, y, period, period, octaves, seed);
}

float TileFbm(float px, float py, int size, int period, int octaves, uint32_t seed) {
    return TileFbm2(px, py, size, period, period, octaves, seed);
}

float TileFbm2(float px, float py, int size, int periodX, int periodY, int octaves, uint32_t seed) {
    return LatticeFbm(px / float(size) * float(periodX), py / float(size) * float(periodY), periodX, periodY, octaves,
                      seed);
}

float BakeRandom::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float(Mix32(state_) >> 8) / 16777216.0f;
}

float Coverage(float distance, float softness) { return Clamp01(0.5f - distance / softness); }

float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Scaled circle distance: close enough for soft shapes.
    const float k = std::min(rx, ry);
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * k;
}

float SdBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - cx) - halfW + radius, qy = std::fabs(y - cy) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

float SdPolygon(float x, float y, const std::vector<Point>& poly) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        best = std::min(best, SdSegment(x, y, a.x, a.y, b.x, b.y, 0));
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

static Mask BoxBlurPass(const Mask& m, int radius, bool horizontal) {
    Mask out(m.width, m.height);
    const float k = 1.0f / float(2 * radius + 1);
    ForEachRow(m.height, [&](int y) {
        for (int x = 0; x < m.width; ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d) sum += horizontal ? m.At(x + d, y) : m.At(x, y + d);
            out.Ref(x, y) = sum * k;
        }
    });
    return out;
}

Mask BlurMask(const Mask& m, int radius) {
    Mask out = m;
    if (radius <= 0) return out;
    for (int pass = 0; pass < 3; ++pass) out = BoxBlurPass(BoxBlurPass(out, radius, true), radius, false);
    return out;
}

Mask DilateMask(const Mask& m, int radius) {
    Mask out(m.width, m.height);
    ForEachRow(m.height, [&](int y) {
        for (int x = 0; x < m.width; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius) best = std::max(best, m.At(x + dx, y + dy));
            out.Ref(x, y) = best;
        }
    });
    return out;
}

void StampMask(Canvas& canvas, const Mask& mask, int x, int y, const std::function<Rgba(int, int)>& color) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            const float k = mask.At(mx, my);
            if (k > 0) canvas.Over(x + mx, y + my, color(x + mx, y + my), k);
        }
}

void StampMaskAdd(Canvas& canvas, const Mask& mask, int x, int y, const Rgba& color) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) canvas.Add(x + mx, y + my, color, mask.At(mx, my));
}

bool SaveBmp(const BakeContext& ctx, const std::string& path, const Canvas& canvas) {
    return WriteBmp(ctx.gameDir + "/" + path, canvas.ToImage());
}

bool SaveTga(const BakeContext& ctx, const std::string& path, const Canvas& canvas) {
    return WriteTga(ctx.gameDir + "/" + path, canvas.ToImage(), 32);
}

std::string BmpSlotPath(int slot) {
    char name[64];
    std::snprintf(name, sizeof name, "base/textures/tex%02d.bmp", slot);
    return name;
}

std::string TgaSlotPath(int slot) {
    char name[64];
    std::snprintf(name, sizeof name, "base/textures/tex%02d.tga", slot);
    return name;
}
