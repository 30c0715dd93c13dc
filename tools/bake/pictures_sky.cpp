// The night sky around the maps: five sky-box faces (BMP slots 1-5) and the six cube-map faces
// in textures/. Every texel is coloured from its direction, so the faces meet without seams.
#include <cmath>

#include "tools/bake/pictures.h"

namespace {
constexpr float kPi = 3.14159265f;

struct Dir {
    float x, y, z;
};

Dir Normalize(Dir d) {
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return Dir{d.x / l, d.y / l, d.z / l};
}

const Dir kMoon = Normalize({0.55f, 0.32f, -0.77f});

Rgba SkyColor(Dir d, float starHash) {
    const float elevation = std::asin(d.y);
    const float azimuth = std::atan2(d.x, d.z);
    const float around = (azimuth + kPi) / (2 * kPi);  // 0..1 once round the horizon
    // Distant hills and a broken tree line, seamless round the horizon.
    const float hills = 0.015f + 0.07f * Fbm(around * 12, 0.5f, 12, 4, 3101);
    const float trees = 0.018f * std::pow(ValueNoise(around * 700, 3.5f, 700, 3102), 3.0f) *
                        Smoothstep(0.4f, 0.6f, ValueNoise(around * 40, 1.5f, 40, 3103));
    if (elevation < hills + trees) {
        const float haze = Clamp01(1.0f + (elevation - hills) * 25);
        return Mix(Hex(0x07080c), Hex(0x1a1a28), haze * 0.6f);
    }
    const float up = Clamp01(elevation / (kPi / 2));
    Rgba c = Mix(Hex(0x463c5c), Hex(0x05070f), std::pow(up, 0.45f));
    // Moon and its halo.
    const float cosMoon = d.x * kMoon.x + d.y * kMoon.y + d.z * kMoon.z;
    const float fromMoon = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosMoon)));
    c = Mix(c, Hex(0x8a86a8), 0.5f * std::exp(-fromMoon / 0.18f));
    if (fromMoon < 0.045f) {
        const float seas = Fbm(d.x * 90, d.z * 90, 0, 4, 3104);
        return Mix(c, Scale(Hex(0xf0ead6), 0.8f + 0.25f * seas), Clamp01((0.045f - fromMoon) * 600));
    }
    // Stars fade out towards the haze.
    if (starHash > 0.9965f) c = Mix(c, Hex(0xe8ecff), Smoothstep(0.08f, 0.4f, elevation) * (starHash - 0.9965f) * 285);
    // Clouds on a ceiling plane: thin streaks, lit on the moon's side.
    if (d.y > 0.02f) {
        const float cx = d.x / d.y, cz = d.z / d.y;
        const float n = Fbm(cx * 0.9f + 11, cz * 2.2f + 7, 0, 5, 3105);
        const float cover = Smoothstep(0.52f, 0.75f, n) * Smoothstep(0.02f, 0.25f, d.y);
        const Rgba cloud = Mix(Hex(0x1c1a2a), Hex(0x6a6888), 0.6f * std::exp(-fromMoon / 0.5f));
        c = Mix(c, cloud, cover * 0.85f);
    }
    return c;
}

// Fills a picture from a function of (s, t) in 0..1 with t up, giving the direction of each texel.
Canvas Face(int size, uint32_t seed, const std::function<Dir(float, float)>& direction) {
    Canvas canvas(size, size);
    ForEachRow(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            const float s = (float(x) + 0.5f) / float(size), t = 1.0f - (float(y) + 0.5f) / float(size);
            canvas.At(x, y) = SkyColor(Normalize(direction(s, t)), Hash2(x, y, seed));
        }
    });
    return canvas;
}

bool BakeSkyBox(const BakeContext& ctx) {
    // The box spans x and z from -4000 to 4000 and y from -1000 to 2000 round the eye.
    const int size = 512;
    auto side = [](float t) { return -1000.0f + 3000.0f * t; };
    const Canvas back = Face(size, 1, [&](float s, float t) { return Dir{-4000 + 8000 * s, side(t), -4000}; });
    const Canvas front = Face(size, 2, [&](float s, float t) { return Dir{4000 - 8000 * s, side(t), 4000}; });
    const Canvas top = Face(size, 3, [&](float s, float t) { return Dir{4000 - 8000 * s, 2000, 4000 - 8000 * t}; });
    const Canvas left = Face(size, 4, [&](float s, float t) { return Dir{-4000, side(t), 4000 - 8000 * s}; });
    const Canvas right = Face(size, 5, [&](float s, float t) { return Dir{4000, side(t), -4000 + 8000 * s}; });
    return SaveBmp(ctx, BmpSlotPath(1), back) && SaveBmp(ctx, BmpSlotPath(2), front) &&
           SaveBmp(ctx, BmpSlotPath(3), top) && SaveBmp(ctx, BmpSlotPath(4), left) &&
           SaveBmp(ctx, BmpSlotPath(5), right);
}

bool BakeCubeMap(const BakeContext& ctx) {
    // GL's cube-map faces: s to the right, t counted from the first uploaded (bottom) row.
    const int size = 256;
    struct FaceSpec {
        const char* file;
        Dir (*direction)(float sc, float tc);
    };
    const FaceSpec faces[6] = {
        {"textures/right.bmp", [](float sc, float tc) { return Dir{1, -tc, -sc}; }},
        {"textures/left.bmp", [](float sc, float tc) { return Dir{-1, -tc, sc}; }},
        {"textures/top.bmp", [](float sc, float tc) { return Dir{sc, 1, tc}; }},
        {"textures/bottom.bmp", [](float sc, float tc) { return Dir{sc, -1, -tc}; }},
        {"textures/back.bmp", [](float sc, float tc) { return Dir{sc, -tc, 1}; }},
        {"textures/front.bmp", [](float sc, float tc) { return Dir{-sc, -tc, -1}; }},
    };
    for (int i = 0; i < 6; ++i) {
        const Canvas face = Face(size, 10 + uint32_t(i), [&](float s, float t) {
            return faces[i].direction(2 * s - 1, 2 * t - 1);
        });
        if (!SaveBmp(ctx, faces[i].file, face)) return false;
    }
    return true;
}

bool BakeSky(const BakeContext& ctx) { return BakeSkyBox(ctx) && BakeCubeMap(ctx); }
}  // namespace

BAKE_WRITER("sky", 10, BakeSky);
