// Full-screen pictures of the front end: splash, main menu, loading, level won, options.
#include <cmath>

#include "tools/bake/pictures_scene.h"

namespace {
constexpr int kScreenSize = 512;

// The graveyard at the edge of the ruined town, shared by the splash and the main menu.
struct NightScene {
    Rgba zenith, horizon;
    MoonStyle moon;
    Rgba clouds;
    float cloudLo, cloudHi;
    Rgba fog;
    Rgba rim;
};

void PaintNightBackdrop(Canvas& canvas, const View& view, const NightScene& scene, uint32_t seed) {
    canvas.Shade([&](float px, float py) {
        const float v = view.V(py);
        Rgba c = NightSkyColor(v, 90, 600, scene.zenith, scene.horizon);
        const float grain = Hash2(int(px), int(py), seed) - 0.5f;
        return Scale(c, 1.0f + grain * 0.04f);
    });
    PaintStars(canvas, view, 260, seed + 1);
    PaintMoon(canvas, view, scene.moon, seed + 2);
    PaintClouds(canvas, view, scene.cloudLo, scene.cloudHi, scene.clouds, 0.42f, seed + 3);
    // Far ruins in the haze.
    ShapeLayer town(view);
    AddSkyline(town, -30, 830, 92, 40, 150, seed + 4);
    PaintLayer(canvas, town, [&](float, float v) { return Mix(Hex(0x1a1826), scene.horizon, Clamp01((v - 92) / 400)); });
    PaintWindows(canvas, view, -30, 830, 92, 40, 150, seed + 4, 0.05f);
    PaintFog(canvas, view, 50, 150, scene.fog, 0.55f, seed + 5);
}

void PaintForeground(Canvas& canvas, const ShapeLayer& layer, const NightScene& scene) {
    PaintLayer(canvas, layer, [](float, float v) { return Mix(Hex(0x050406), Hex(0x0c0a10), Clamp01(v / 300)); });
    RimLight(canvas, layer, 1, -1, scene.rim);
}

bool BakeMenuBackground(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    const NightScene scene{Hex(0x05070f), Hex(0x2c2238), {668, 395, 46, Hex(0xe9e2cc), Hex(0x5a5478)},
                           Hex(0x2a2740, 0.85f), 330, 540, Hex(0x4a4a66), Hex(0x9c8fb8, 0.7f)};
    PaintNightBackdrop(canvas, view, scene, 1500);

    ShapeLayer near(view);
    AddGroundLine(near, -10, 810, 72, 26, 1510);
    AddDeadTree(near, 48, 70, 360, 1511);
    AddDeadTree(near, 770, 66, 320, 1512);
    AddGraves(near, 80, 250, 70, 20, 1513);
    AddGraves(near, 560, 740, 70, 20, 1514);
    AddFence(near, 0, 230, 66, 34);
    AddZombie(near, 150, 62, 128, 1, 1515);
    AddZombie(near, 222, 70, 96, 1, 1516);
    AddZombie(near, 618, 64, 136, -1, 1517);
    AddZombie(near, 700, 70, 104, -1, 1518);
    PaintForeground(canvas, near, scene);

    // The button column stays calm: a soft dark panel behind it.
    const View& v = view;
    ForEachRow(canvas.height, [&](int py) {
        for (int px = 0; px < canvas.width; ++px) {
            const float d = SdBox(v.U(px + 0.5f), v.V(py + 0.5f), 401, 264, 120, 125, 24);
            const float k = 1.0f - 0.45f * (1.0f - Smoothstep(-10, 40, d));
            canvas.At(px, py) = Scale(canvas.At(px, py), k);
        }
    });
    PaintTitle(canvas, view, 400, 492, 64, Hex(0xf0e6d0), Hex(0x8a0c08), Hex(0x801008));
    Vignette(canvas, 0.55f);
    return SaveBmp(ctx, BmpSlotPath(15), canvas);
}

bool BakeSplash(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    const NightScene scene{Hex(0x070304), Hex(0x3a0c0a), {400, 330, 150, Hex(0xb8402a), Hex(0x6a140c)},
                           Hex(0x1c0808, 0.8f), 420, 600, Hex(0x3a1a1a), Hex(0xd05030, 0.8f)};
    PaintNightBackdrop(canvas, view, scene, 1600);

    ShapeLayer crowd(view);
    AddGroundLine(crowd, -10, 810, 56, 20, 1610);
    AddDeadTree(crowd, 90, 52, 300, 1611);
    AddDeadTree(crowd, 720, 52, 340, 1612);
    BakeRandom rng(1613);
    for (int i = 0; i < 13; ++i) {
        const float x = 40 + 730 * (float(i) + rng.Range(0.0f, 0.6f)) / 13.0f;
        const float h = rng.Range(70, 150) * (std::fabs(x - 400) < 150 ? 0.75f : 1.0f);
        AddZombie(crowd, x, 50 + rng.Range(0, 10), h, x < 400 ? 1.0f : -1.0f, 1620 + uint32_t(i));
    }
    PaintForeground(canvas, crowd, scene);

    PaintTitle(canvas, view, 400, 330, 72, Hex(0xf6ecd8), Hex(0x900e08), Hex(0xa01a0a));
    PaintCaption(canvas, view, "THEY DO NOT STAY DEAD", "DejaVuSerifCondensed-Bold.ttf", 400, 246, 18,
                 Hex(0xd8c8b0), 3);
    Vignette(canvas, 0.6f);
    return SaveBmp(ctx, BmpSlotPath(16), canvas);
}

// A street running into the fog: the loading picture and the mission intro.
bool BakeLoading(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    const float vx = 400, vy = 250;  // vanishing point
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        if (v > vy) {
            Rgba c = NightSkyColor(v, vy, 600, Hex(0x05070d), Hex(0x3a4856));
            return Scale(c, 1.0f + 0.7f * std::exp(-std::hypot(u - vx, v - vy) / 120.0f));
        }
        // Road and pavements: darker towards the viewer, wet sheen near the middle.
        const float depth = (vy - v) / vy;  // 0 far, 1 near
        const float spread = std::fabs(u - vx) / std::max(1.0f, depth * 520.0f);
        Rgba road = Mix(Hex(0x2a3038), Hex(0x0c0e12), Smoothstep(0.0f, 0.8f, depth));
        if (spread > 0.7f) road = Scale(road, 0.75f);  // kerb and pavement
        const float grain = TileFbm(u * 3, v * 6, 512, 64, 3, 4100);
        road = Scale(road, 0.85f + 0.3f * grain);
        // Dashed centre line.
        if (std::fabs(u - vx) < depth * 6 && std::fmod(std::pow(depth, 0.5f) * 40, 2.0f) < 1.0f && spread < 0.05f)
            road = Mix(road, Hex(0x8a8460), 0.6f * (1 - depth * 0.5f));
        return road;
    });
    // House fronts on both sides, converging into the fog.
    ShapeLayer houses(view);
    BakeRandom rng(4101);
    for (int side = -1; side <= 1; side += 2) {
        float x = 0;
        for (int i = 0; i < 9; ++i) {
            const float d0 = x, d1 = x + rng.Range(0.08f, 0.16f);
            const float h = rng.Range(1.4f, 2.6f);
            auto at = [&](float d, float up) {
                const float k = 1.0f - d;  // perspective: 1 near, 0 at the vanishing point
                return Point{vx + side * (60 + 500 * k) * k * 0.9f + side * 20 * (1 - k), vy + (up * 180 - 40) * k};
            };
            houses.Polygon({at(d0, -1), at(d1, -1), at(d1, h), at(d0, h * rng.Range(0.9f, 1.1f))});
            x = d1;
            if (x > 0.9f) break;
        }
    }
    PaintLayer(canvas, houses, [&](float u, float) {
        const float far = 1.0f - Clamp01(std::fabs(u - vx) / 420.0f);
        return Mix(Hex(0x040508), Hex(0x303c4a), std::pow(far, 3.0f));
    });
    // A few lit windows in the house fronts.
    BakeRandom windows(4102);
    for (int i = 0; i < 26; ++i) {
        const float k = windows.Range(0.25f, 0.95f);
        const float side = windows.Next() < 0.5f ? -1.0f : 1.0f;
        const float wx = vx + side * (80 + 430 * k) * k * 0.9f, wy = vy + windows.Range(0.1f, 0.9f) * 200 * k;
        if (houses.Coverage().At(int(view.PxX(wx)), int(view.PxY(wy))) < 1.0f) continue;
        ShapeLayer pane(view);
        pane.Box(wx, wy, 5 * k + 1, 8 * k + 1);
        PaintLayer(canvas, pane, Scale(Hex(0xe8a050), windows.Range(0.35f, 0.8f)));
    }
    // Street lamps down the right-hand side, with their glow.
    for (int i = 0; i < 5; ++i) {
        const float k = 1.0f - float(i) * 0.2f;
        const float lx = vx + 300 * k, base = vy - 220 * k, top = vy + 140 * k;
        ShapeLayer lamp(view);
        lamp.Segment(lx, base, lx, top, 3.2f * k + 0.5f);
        lamp.Segment(lx, top, lx - 40 * k, top + 6 * k, 2.0f * k + 0.4f);
        PaintLayer(canvas, lamp, Hex(0x06070a));
        const float gx = lx - 40 * k, gy = top + 2 * k;
        ForEachRow(canvas.height, [&](int py) {
            for (int px = 0; px < canvas.width; ++px) {
                const float d = std::hypot(view.U(px + 0.5f) - gx, view.V(py + 0.5f) - gy) / (70 * k + 6);
                canvas.Add(px, py, Hex(0xffb860), 0.55f * std::exp(-d * d * 2.5f));
                // Light pool on the road under the lamp.
                const float ry = (view.V(py + 0.5f) - (base - 10 * k)) / (26 * k + 2);
                const float rx = (view.U(px + 0.5f) - (gx - 10 * k)) / (90 * k + 4);
                if (view.V(py + 0.5f) < vy) canvas.Add(px, py, Hex(0xb07840), 0.22f * std::exp(-(rx * rx + ry * ry)));
            }
        });
    }
    // Figures coming out of the fog.
    ShapeLayer figures(view);
    const float walkers[][3] = {{372, 238, 34}, {436, 232, 42}, {330, 214, 62}, {470, 200, 80}, {250, 150, 150}};
    for (int i = 0; i < 5; ++i)
        AddZombie(figures, walkers[i][0], walkers[i][1], walkers[i][2], walkers[i][0] < vx ? 1.0f : -1.0f,
                  4110 + uint32_t(i));
    PaintFog(canvas, view, 200, 290, Hex(0x55606e), 0.45f, 4120);
    PaintLayer(canvas, figures, [&](float, float v) { return Mix(Hex(0x050507), Hex(0x28303a), Clamp01((v - 150) / 150)); });
    RimLight(canvas, figures, -1, -1, Hex(0xd09860, 0.5f));
    PaintFog(canvas, view, 150, 220, Hex(0x404a56), 0.15f, 4121);
    PaintTitle(canvas, view, 150, 560, 30, Hex(0xf0e6d0), Hex(0x8a0c08), Hex(0x601008));
    Vignette(canvas, 0.5f);
    return SaveBmp(ctx, BmpSlotPath(41), canvas);
}

// Dawn over the cleared field: bright edges, a dark centre for the red text on it.
bool BakeLevelWon(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        Rgba c = NightSkyColor(v, 120, 600, Hex(0x141028), Hex(0xe08a3a));
        const float angle = std::atan2(v - 110, u - 400);
        const float rays = 0.5f + 0.5f * std::sin(angle * 23.0f + 1.7f * std::sin(angle * 5.0f));
        c = Mix(c, Hex(0xffd080), 0.1f * rays * Clamp01((v - 110) / 300));
        return c;
    });
    PaintClouds(canvas, view, 300, 560, Hex(0x5a3040, 0.8f), 0.4f, 5001);
    ShapeLayer field(view);
    AddGroundLine(field, -10, 810, 110, 30, 5002);
    AddGraves(field, 0, 800, 108, 24, 5003);
    AddDeadTree(field, 700, 106, 280, 5004);
    PaintLayer(canvas, field, Hex(0x0a0608));
    RimLight(canvas, field, 0, -1, Hex(0xffa050, 0.6f));
    // A dark band across the middle carries the red text; thin gold rules edge it.
    ForEachRow(canvas.height, [&](int py) {
        for (int px = 0; px < canvas.width; ++px) {
            const float u = view.U(px + 0.5f), v = view.V(py + 0.5f);
            const float band = 1.0f - Smoothstep(40, 75, std::fabs(v - 326));
            const float fade = 1.0f - 0.5f * Smoothstep(250, 420, std::fabs(u - 400));
            canvas.At(px, py) = Scale(canvas.At(px, py), 1.0f - 0.85f * band * fade);
            const float rule = 1.0f - Smoothstep(0.6f, 2.0f, std::fabs(std::fabs(v - 326) - 62));
            canvas.Over(px, py, Hex(0xe0a040), 0.7f * rule * fade * (1.0f - Smoothstep(300, 400, std::fabs(u - 400))));
        }
    });
    Vignette(canvas, 0.3f);
    return SaveBmp(ctx, BmpSlotPath(0), canvas);
}

// Dark brushed steel with a recessed panel: options, quit question, info page.
bool BakeOptionsBackground(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        const float brushed = TileFbm(px * 0.1f, py * 4.0f, 512, 32, 4, 7001);
        const float stains = TileFbm(px, py, 512, 6, 5, 7002);
        Rgba c = Scale(Hex(0x2c3036), 0.8f + 0.3f * brushed);
        c = Mix(c, Hex(0x2a1c14), 0.5f * Smoothstep(0.55f, 0.8f, stains));  // rust
        const float panel = SdBox(u, v, 400, 300, 360, 250, 18);
        if (panel < 0) c = Scale(c, 0.62f);                                   // recess
        const float bevel = std::fabs(panel);
        if (bevel < 3) c = Scale(c, panel < 0 ? 0.6f : 1.5f);                 // lit upper edge
        return c;
    });
    ShapeLayer rivets(view);
    for (float x = 30; x < 790; x += 61) {
        rivets.Circle(x, 20, 4.5f);
        rivets.Circle(x, 580, 4.5f);
    }
    for (float y = 80; y < 560; y += 80) {
        rivets.Circle(18, y, 4.5f);
        rivets.Circle(782, y, 4.5f);
    }
    PaintLayer(canvas, rivets, Hex(0x50565e));
    RimLight(canvas, rivets, 1, 1, Hex(0x0a0a0c, 0.8f));
    Vignette(canvas, 0.5f);
    return SaveBmp(ctx, BmpSlotPath(7), canvas);
}

bool BakeScreens(const BakeContext& ctx) {
    return BakeSplash(ctx) && BakeLoading(ctx) && BakeMenuBackground(ctx) && BakeLevelWon(ctx) &&
           BakeOptionsBackground(ctx);
}
}  // namespace

BAKE_WRITER("screen pictures", 10, BakeScreens);
