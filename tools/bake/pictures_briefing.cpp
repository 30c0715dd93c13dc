// Pictures of the briefing, network and save screens: the map table, field photographs, the
// hand-drawn map and the archive screen.
#include <cmath>

#include "tools/bake/pictures_scene.h"

namespace {
constexpr int kScreenSize = 512;

// Contour lines of a made-up terrain, for the map table and the hand-drawn map.
float Contours(float u, float v, float scale, uint32_t seed, float* heightOut) {
    const float h = Fbm(u / scale, v / scale, 0, 5, seed) * 12;
    if (heightOut) *heightOut = h / 12;
    const float f = h - std::floor(h);
    return std::min(f, 1 - f);  // 0 on a contour line
}

bool BakeMapTable(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        float height = 0;
        const float line = Contours(u, v, 260, 8101, &height);
        Rgba c = Mix(Hex(0x0a1418), Hex(0x14262a), height);
        c = Mix(c, Hex(0x2e5a52), 0.7f * (1.0f - Smoothstep(0.0f, 0.06f, line)));
        const float gx = std::fabs(std::fmod(u, 80.0f) - 40), gy = std::fabs(std::fmod(v, 80.0f) - 40);
        if (std::max(gx, gy) > 39.3f) c = Mix(c, Hex(0x3a5a60), 0.35f);
        return c;
    });
    // Marked places and a route between them.
    ShapeLayer route(view), marks(view);
    const Point stops[] = {{120, 90}, {230, 180}, {180, 330}, {330, 420}, {560, 520}};
    for (int i = 0; i + 1 < 5; ++i) {
        const Point a = stops[i], b = stops[i + 1];
        for (int d = 0; d < 10; d += 2)
            route.Segment(a.x + (b.x - a.x) * d / 10, a.y + (b.y - a.y) * d / 10, a.x + (b.x - a.x) * (d + 1) / 10,
                          a.y + (b.y - a.y) * (d + 1) / 10, 1.6f);
    }
    for (const Point& p : stops) {
        marks.Segment(p.x - 7, p.y - 7, p.x + 7, p.y + 7, 2.2f);
        marks.Segment(p.x - 7, p.y + 7, p.x + 7, p.y - 7, 2.2f);
    }
    PaintLayer(canvas, route, Hex(0x8a7a40, 0.7f));
    PaintLayer(canvas, marks, Hex(0xb02018, 0.85f));
    Vignette(canvas, 0.6f);
    return SaveBmp(ctx, BmpSlotPath(22), canvas);
}

// The dark archive screen behind the save slots: four row frames where the slots stand.
bool BakeArchive(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        Rgba c = Mix(Hex(0x04060a), Hex(0x101a26), v / 600);
        if (int(py) % 3 == 0) c = Scale(c, 0.85f);  // scan lines
        for (int k = 0; k < 4; ++k) {
            const float y0 = 370.0f - 79.0f * k;
            const float d = SdBox(u, v, 346, y0 + 39, 256, 37, 4);
            if (d < 0) c = Mix(c, Hex(0x16263a), 0.6f);
            c = Mix(c, Hex(0x3a5a7a), 0.8f * (1.0f - Smoothstep(0.4f, 1.6f, std::fabs(d))));
            const float frame = SdBox(u, v, 147, y0 + 39, 53, 40, 2);  // around the slot picture
            c = Mix(c, Hex(0x5a7a9a), 0.7f * (1.0f - Smoothstep(0.4f, 1.6f, std::fabs(frame))));
        }
        c = Mix(c, Hex(0x3a5a7a), 0.8f * (1.0f - Smoothstep(0.4f, 1.6f, std::fabs(v - 510))) *
                                      (1.0f - Smoothstep(300, 330, std::fabs(u - 400))));
        return c;
    });
    Vignette(canvas, 0.5f);
    return SaveBmp(ctx, BmpSlotPath(21), canvas);
}

// A hand-drawn map on old paper; also the frame layer of the save screens.
bool BakePaperMap(const BakeContext& ctx) {
    Canvas canvas(kScreenSize, kScreenSize);
    const View view = ScreenView(kScreenSize);
    canvas.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        const float fibres = TileFbm(px, py, 512, 32, 4, 8201), age = TileFbm(px, py, 512, 4, 4, 8202);
        Rgba c = Scale(Hex(0xe0d2ae), 0.9f + 0.12f * fibres);
        c = Mix(c, Hex(0xa88a58), 0.5f * Smoothstep(0.5f, 0.8f, age));
        const float line = Contours(u, v, 220, 8203, nullptr);
        c = Mix(c, Hex(0x6a5030), 0.7f * (1.0f - Smoothstep(0.0f, 0.05f, line)));
        // Burnt edges.
        const float edge = std::min(std::min(u, 800 - u) / 800 * 4, std::min(v, 600 - v) / 600 * 4);
        return Scale(c, Smoothstep(0.0f, 0.35f, edge + (fibres - 0.5f) * 0.2f));
    });
    ShapeLayer ink(view);
    for (int i = 0; i < 12; ++i) {
        const float t0 = float(i) / 12, t1 = (float(i) + 0.5f) / 12;
        ink.Segment(140 + 500 * t0, 140 + 320 * t0 * t0, 140 + 500 * t1, 140 + 320 * t1 * t1, 2.5f);
    }
    PaintLayer(canvas, ink, Hex(0x3a2818, 0.85f));
    ShapeLayer target(view);
    target.Segment(622, 442, 658, 478, 5);
    target.Segment(622, 478, 658, 442, 5);
    PaintLayer(canvas, target, Hex(0xa01810, 0.9f));
    PaintCaption(canvas, view, "NORTH QUARTER", "DejaVuSerifCondensed-Bold.ttf", 260, 520, 26, Hex(0x3a2818));
    return SaveBmp(ctx, BmpSlotPath(19), canvas);
}

// Field photographs pinned to the briefing: a scene with a pale border, drawn on a 250 x 270 quad.
enum class Place { Warehouse, Church, Bridge, Factory, Horde };

Canvas Photograph(Place place, uint32_t seed) {
    const int size = 256;
    Canvas canvas(size, size);
    const View view{size, size, 250.0f, 270.0f};
    const float ground = 70;
    const Rgba sky = place == Place::Horde ? Hex(0x5a1a12) : Hex(0x48586a);
    canvas.Shade([&](float, float py) {
        const float v = view.V(py);
        return v > ground ? NightSkyColor(v, ground, 270, Hex(0x10141c), sky) : Mix(Hex(0x0c0e10), Hex(0x20242a), v / ground);
    });
    PaintClouds(canvas, view, 160, 270, Hex(0x202838, 0.7f), 0.4f, seed);
    ShapeLayer shapes(view);
    switch (place) {
        case Place::Warehouse:
            for (int i = 0; i < 5; ++i) {  // saw-tooth roof
                const float x = 20 + 40.0f * i;
                shapes.Polygon({{x, ground}, {x + 40, ground}, {x + 40, ground + 90}, {x, ground + 120}});
            }
            shapes.Box(200, ground + 80, 7, 80);
            AddFence(shapes, 0, 250, ground - 30, 30);
            break;
        case Place::Church:
            shapes.Box(125, ground + 45, 55, 45);
            shapes.Polygon({{70, ground + 90}, {180, ground + 90}, {125, ground + 130}});
            shapes.Box(70, ground + 75, 16, 75);
            shapes.Polygon({{52, ground + 150}, {88, ground + 150}, {70, ground + 205}});
            shapes.Segment(70, ground + 205, 70, ground + 225, 1.6f);
            shapes.Segment(63, ground + 217, 77, ground + 217, 1.6f);
            AddGraves(shapes, 150, 250, ground - 30, 12, seed + 1);
            break;
        case Place::Bridge:
            shapes.Shape(0, ground, 250, ground + 60, [&](float x, float y) {
                const float deck = SdBox(x, y, 125, ground + 50, 125, 6);
                const float arch = -SdEllipse(x, y, 125, ground, 95, 45);
                return std::min(deck, std::max(SdBox(x, y, 125, ground + 22, 125, 28), arch));
            });
            for (float x = 10; x < 250; x += 24) shapes.Segment(x, ground + 56, x, ground + 70, 1.2f);
            break;
        case Place::Factory:
            shapes.Box(110, ground + 40, 80, 40);
            for (int i = 0; i < 3; ++i) shapes.Box(60 + 45.0f * i, ground + 110, 8, 110 - 15.0f * i);
            shapes.Ellipse(215, ground + 30, 28, 30);
            shapes.Segment(0, ground + 60, 250, ground + 60, 2.5f);
            break;
        case Place::Horde:
            for (int i = 0; i < 9; ++i)
                AddZombie(shapes, 20 + 27.0f * i, ground - 40 + 12.0f * (i % 3), 110 + 25.0f * (i % 2), i < 4 ? 1.0f : -1.0f,
                          seed + 10 + uint32_t(i));
            break;
    }
    PaintLayer(canvas, shapes, Hex(0x06070a));
    RimLight(canvas, shapes, 1, -1, Hex(0x8898b0, 0.5f));
    if (place == Place::Bridge) {  // the river mirrors the sky under the bridge
        for (int py = int(view.PxY(ground)); py < size; ++py)
            for (int px = 0; px < size; ++px)
                canvas.At(px, py) = Mix(canvas.At(px, py), Hex(0x2a3a4a), 0.35f * (0.5f + 0.5f * std::sin(py * 1.7f + px * 0.1f)));
    }
    // Photographic finish: grain, a faded cold tone, and the paper border.
    ForEachRow(size, [&](int py) {
        for (int px = 0; px < size; ++px) {
            Rgba& c = canvas.At(px, py);
            const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = Mix(c, Rgba{grey * 0.95f, grey, grey * 1.08f, 1}, 0.45f);
            c = Scale(c, 0.92f + 0.16f * Hash2(px, py, seed + 5));
            const float border = std::min(std::min(px, size - 1 - px), std::min(py, size - 1 - py));
            if (border < 10) c = Scale(Hex(0xe6e0d0), 0.94f + 0.06f * Hash2(px, py, seed + 6));
            else if (border < 11) c = Scale(c, 0.5f);
        }
    });
    return canvas;
}

bool BakeBriefingPictures(const BakeContext& ctx) {
    return BakeMapTable(ctx) && BakeArchive(ctx) && BakePaperMap(ctx) &&
           SaveBmp(ctx, BmpSlotPath(13), Photograph(Place::Warehouse, 8301)) &&
           SaveBmp(ctx, BmpSlotPath(24), Photograph(Place::Church, 8302)) &&
           SaveBmp(ctx, BmpSlotPath(26), Photograph(Place::Bridge, 8303)) &&
           SaveBmp(ctx, BmpSlotPath(27), Photograph(Place::Factory, 8304)) &&
           SaveBmp(ctx, BmpSlotPath(28), Photograph(Place::Horde, 8305));
}
}  // namespace

BAKE_WRITER("briefing pictures", 10, BakeBriefingPictures);
