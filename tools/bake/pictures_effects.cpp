// In-world effect sprites, 32-bit with alpha: blood, bullet marks, muzzle flash, smoke, splatter.
#include <cmath>

#include "tools/bake/pictures_scene.h"

namespace {
constexpr float kPi = 3.14159265f;

// Radial position of a pixel of a square sprite: 0 at the centre, 1 at the middle of an edge.
float Radius(float x, float y, int size) { return std::hypot(x - size * 0.5f, y - size * 0.5f) / (size * 0.5f); }
float Angle(float x, float y, int size) { return std::atan2(y - size * 0.5f, x - size * 0.5f); }

bool BakeBloodParticle(const BakeContext& ctx) {
    Canvas canvas(64, 64);
    canvas.Shade([](float x, float y) {
        const float r = Radius(x, y, 64);
        const float lumps = Fbm(std::cos(Angle(x, y, 64)) * 2 + 5, std::sin(Angle(x, y, 64)) * 2 + 5, 0, 3, 2001);
        const float edge = 0.62f + 0.3f * lumps;
        const float a = 1.0f - Smoothstep(edge - 0.25f, edge, r);
        const float shine = std::exp(-std::pow(std::hypot(x - 26, y - 25) / 7, 2.0f));
        return Rgba{0.42f + 0.25f * shine, 0.02f + 0.1f * shine, 0.02f + 0.08f * shine, a};
    });
    return SaveTga(ctx, TgaSlotPath(0), canvas);
}

// Bullet marks of four kinds: hole, cracked hole, scorch, splintered hole.
Canvas Mark(int kind) {
    const int size = 64;
    Canvas canvas(size, size, Rgba{0.05f, 0.05f, 0.05f, 0});
    BakeRandom rng(2100 + uint32_t(kind));
    std::vector<float> crackAngles;
    for (int i = 0; i < 7; ++i) crackAngles.push_back(rng.Range(0, 2 * kPi));
    canvas.Shade([&](float x, float y) {
        const float r = Radius(x, y, size), angle = Angle(x, y, size);
        const float ragged = Fbm(std::cos(angle) * 3 + 9, std::sin(angle) * 3 + 9, 0, 3, 2110 + uint32_t(kind));
        Rgba c{0.05f, 0.04f, 0.04f, 0};
        switch (kind) {
            case 0: {  // a clean hole with a dusty ring
                const float ring = 1.0f - Smoothstep(0.3f, 0.55f + 0.15f * ragged, r);
                c = Rgba{0.45f, 0.42f, 0.38f, 0.55f * ring};
                if (r < 0.22f + 0.05f * ragged) c = Rgba{0.02f, 0.02f, 0.02f, 1};
                break;
            }
            case 1: {  // cracks running out of the hole
                float crack = 0;
                for (float a : crackAngles) {
                    float d = std::fabs(std::remainder(angle - a - 0.25f * std::sin(r * 9), 2 * kPi));
                    crack = std::max(crack, (1.0f - Smoothstep(0.0f, 0.05f / std::max(r, 0.1f), d)) *
                                                (1.0f - Smoothstep(0.4f, 0.95f, r)));
                }
                c = Rgba{0.08f, 0.07f, 0.06f, 0.9f * crack};
                if (r < 0.18f + 0.06f * ragged) c = Rgba{0.02f, 0.02f, 0.02f, 1};
                else if (r < 0.3f) c = Rgba{0.3f, 0.28f, 0.25f, std::max(c.a, 0.6f)};
                break;
            }
            case 2: {  // a scorch with a small hole
                const float soot = 1.0f - Smoothstep(0.1f, 0.85f + 0.2f * ragged, r);
                c = Rgba{0.06f, 0.05f, 0.04f, 0.85f * soot * soot};
                if (r < 0.14f) c = Rgba{0.01f, 0.01f, 0.01f, 1};
                break;
            }
            default: {  // splinters knocked out round the hole
                const float chips = Smoothstep(0.5f, 0.7f, ragged) * (1.0f - Smoothstep(0.35f, 0.75f, r));
                c = Rgba{0.72f, 0.66f, 0.56f, 0.8f * chips};
                const float rim = 1.0f - Smoothstep(0.25f, 0.4f, r);
                c = Mix(c, Rgba{0.18f, 0.15f, 0.12f, 0.9f}, rim);
                if (r < 0.2f + 0.08f * ragged) c = Rgba{0.02f, 0.02f, 0.02f, 1};
                break;
            }
        }
        return c;
    });
    return canvas;
}

bool BakeMarks(const BakeContext& ctx) {
    for (int kind = 0; kind < 4; ++kind)
        if (!SaveTga(ctx, TgaSlotPath(1 + kind), Mark(kind))) return false;
    return true;
}

bool BakeMuzzleFlash(const BakeContext& ctx) {
    Canvas canvas(128, 128);
    canvas.Shade([](float x, float y) {
        const float r = Radius(x, y, 128), angle = Angle(x, y, 128);
        // Eight rays of uneven length around a hot core.
        const float rays = std::pow(std::fabs(std::cos(angle * 4.0f)), 3.0f);
        const float longRay = 0.55f + 0.4f * std::fabs(std::sin(angle * 2.0f + 0.4f));
        const float starEdge = 0.25f + longRay * rays;
        const float flame = 1.0f - Smoothstep(starEdge * 0.5f, starEdge, r);
        const float core = std::exp(-std::pow(r / 0.3f, 2.0f));
        const float a = Clamp01(std::max(flame * 0.9f, core));
        const Rgba hot = Mix(Hex(0xff8a1c), Hex(0xfff2b0), Clamp01(core * 1.3f));
        return Rgba{hot.r, hot.g, hot.b, a};
    });
    return SaveTga(ctx, TgaSlotPath(5), canvas);
}

bool BakeSmoke(const BakeContext& ctx) {
    Canvas canvas(128, 128);
    canvas.Shade([](float x, float y) {
        const float r = Radius(x, y, 128);
        const float n = Fbm(x / 32, y / 32, 4, 5, 2301);
        const float a = (1.0f - Smoothstep(0.3f, 1.0f, r + (n - 0.5f) * 0.5f)) * (0.5f + 0.5f * n);
        const float shade = 0.55f + 0.25f * n;
        return Rgba{shade, shade, shade * 1.02f, Clamp01(a * 0.8f)};
    });
    return SaveTga(ctx, TgaSlotPath(6), canvas);
}

// A splash of blood: a floor pool and the first damage overlay, so the middle stays clear.
bool BakeSplatter(const BakeContext& ctx) {
    const int size = 256;
    Canvas canvas(size, size, Rgba{0.4f, 0.01f, 0.01f, 0});
    const View view{size, size, float(size), float(size)};
    ShapeLayer thick(view), thin(view);
    BakeRandom rng(2401);
    for (int i = 0; i < 10; ++i) {
        const float a = rng.Range(0, 2 * kPi), d = rng.Range(60, 105);
        const float cx = 128 + std::cos(a) * d, cy = 128 + std::sin(a) * d, r = rng.Range(10, 24);
        thick.Circle(cx, cy, r);
        // Streaks flung outwards, ending in drops.
        const float ex = cx + std::cos(a) * rng.Range(15, 30), ey = cy + std::sin(a) * rng.Range(15, 30);
        thick.Segment(cx, cy, ex, ey, r * 0.35f);
        thick.Circle(ex + std::cos(a) * 6, ey + std::sin(a) * 6, r * 0.3f);
    }
    for (int i = 0; i < 70; ++i) {
        const float a = rng.Range(0, 2 * kPi), d = rng.Range(30, 122);
        thin.Circle(128 + std::cos(a) * d, 128 + std::sin(a) * d, rng.Range(1.2f, 4.5f));
    }
    PaintLayer(canvas, thin, [](float x, float y) {
        return Rgba{0.45f + 0.15f * TileFbm(x, y, 256, 16, 3, 2402), 0.02f, 0.015f, 0.55f};
    });
    PaintLayer(canvas, thick, [](float x, float y) {
        return Rgba{0.38f + 0.22f * TileFbm(x, y, 256, 16, 3, 2403), 0.015f, 0.01f, 0.92f};
    });
    return SaveTga(ctx, TgaSlotPath(8), canvas);
}

bool BakeEffects(const BakeContext& ctx) {
    return BakeBloodParticle(ctx) && BakeMarks(ctx) && BakeMuzzleFlash(ctx) && BakeSmoke(ctx) && BakeSplatter(ctx);
}
}  // namespace

BAKE_WRITER("effect sprites", 10, BakeEffects);
