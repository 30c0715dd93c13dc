// Pictures of the head-up display and the menu furniture: crosshair, radar, weapon icons,
// health gauge, damage overlays, buttons, cursor, halo, fade and the small unused slots.
#include <cmath>

#include "tools/bake/pictures_scene.h"

namespace {
constexpr float kPi = 3.14159265f;

// A square picture whose units are its pixels, y up.
View PixelView(int w, int h) { return View{w, h, float(w), float(h)}; }

Canvas Solid(int size, const Rgba& c) { return Canvas(size, size, c); }

bool BakeCrosshair(const BakeContext& ctx) {
    Canvas canvas(64, 64, Hex(0x000000));
    const View view = PixelView(64, 64);
    ShapeLayer marks(view), glow(view);
    for (int i = 0; i < 4; ++i) {
        const float dx = std::cos(float(i) * kPi / 2), dy = std::sin(float(i) * kPi / 2);
        marks.Segment(32 + dx * 7, 32 + dy * 7, 32 + dx * 21, 32 + dy * 21, 1.6f);
        glow.Segment(32 + dx * 7, 32 + dy * 7, 32 + dx * 21, 32 + dy * 21, 4.0f);
    }
    marks.Circle(32, 32, 2.0f);
    StampMaskAdd(canvas, BlurMask(glow.Coverage(), 2), 0, 0, Hex(0x40a040, 0.6f));
    PaintLayer(canvas, marks, Hex(0xd8ffd8));
    return SaveBmp(ctx, BmpSlotPath(6), canvas);
}

bool BakeHalo(const BakeContext& ctx) {
    Canvas canvas(128, 128);
    canvas.Shade([](float x, float y) {
        const float r = std::hypot(x - 64, y - 64) / 64;
        // A small hot core in a faint glow: the quad is 50 units across, so a wide glow would wash out
        // the ceiling of every room.
        const float k = (0.55f * std::exp(-16.0f * r * r) + 0.8f * std::exp(-90.0f * r * r)) *
                        (1.0f - Smoothstep(0.6f, 1.0f, r));
        return Rgba{Clamp01(k), Clamp01(k), Clamp01(k * 0.95f), 1};
    });
    return SaveBmp(ctx, BmpSlotPath(11), canvas);
}

bool BakeRadar(const BakeContext& ctx) {
    Canvas canvas(128, 128, Hex(0x000000));
    canvas.Shade([](float x, float y) {
        const float dx = x - 64, dy = y - 64, r = std::hypot(dx, dy);
        if (r > 62) return Hex(0x000000);
        Rgba c = Mix(Hex(0x02140a), Hex(0x0a3a1c), r / 62);
        // Range rings, cross hairs and a rim.
        const float ring = std::min(std::fabs(r - 20), std::fabs(r - 40));
        c = Mix(c, Hex(0x1e7a40), 0.8f * (1.0f - Smoothstep(0.3f, 1.2f, ring)));
        const float cross = std::min(std::fabs(dx), std::fabs(dy));
        c = Mix(c, Hex(0x186a36), 0.6f * (1.0f - Smoothstep(0.2f, 1.0f, cross)));
        c = Mix(c, Hex(0x50e08a), 1.0f - Smoothstep(0.5f, 2.0f, std::fabs(r - 59.5f)));
        // A fading sweep behind the beam.
        float angle = std::atan2(-dy, dx) - 0.6f;
        while (angle < 0) angle += 2 * kPi;
        c = Mix(c, Hex(0x2ab060), 0.45f * std::exp(-angle * 2.2f) * Smoothstep(2, 10, r));
        return Scale(c, 1.0f - Smoothstep(61, 62.5f, r));
    });
    return SaveBmp(ctx, BmpSlotPath(23), canvas);
}

// Four weapon silhouettes, 64 x 64 each, weapon 0 at the top, muzzles to the right.
void AddPistol(ShapeLayer& s, float y0) {
    auto P = [y0](float x, float y) { return Point{x, y0 + y}; };
    s.Box(33, y0 + 40, 18, 4.5f, 1);              // slide
    s.Box(29, y0 + 34, 13, 2.5f);                  // frame
    s.Polygon({P(17, 34), P(29, 34), P(26, 13), P(14, 14)});  // grip
    s.Segment(27, y0 + 31, 28, y0 + 25, 1.1f);     // trigger guard
    s.Segment(28, y0 + 25, 36, y0 + 25, 1.1f);
    s.Segment(36, y0 + 25, 38, y0 + 31, 1.1f);
    s.Box(14, y0 + 43, 2, 2);                      // hammer
    s.Box(48, y0 + 45.5f, 1.2f, 1.2f);             // front sight
}

void AddSubmachineGun(ShapeLayer& s, float y0) {
    auto P = [y0](float x, float y) { return Point{x, y0 + y}; };
    s.Box(30, y0 + 38, 17, 5, 1.5f);               // receiver
    s.Box(52, y0 + 38.5f, 7, 1.8f);                // barrel
    s.Box(50, y0 + 38.5f, 4, 3);                   // barrel shroud
    s.Polygon({P(30, 34), P(37, 34), P(35, 9), P(28, 10)});   // magazine
    s.Polygon({P(17, 34), P(24, 34), P(22, 19), P(15, 20)});  // grip
    s.Segment(13, y0 + 41, 4, y0 + 41, 1.3f);      // folded stock
    s.Segment(4, y0 + 41, 4, y0 + 30, 1.3f);
    s.Segment(4, y0 + 30, 13, y0 + 34, 1.3f);
    s.Box(22, y0 + 44.5f, 4, 1.5f);                // sight
}

void AddShotgun(ShapeLayer& s, float y0) {
    auto P = [y0](float x, float y) { return Point{x, y0 + y}; };
    s.Box(41, y0 + 37, 21, 2.4f);                  // barrel
    s.Box(39, y0 + 31.5f, 14, 2.1f);               // magazine tube
    s.Box(38, y0 + 31, 8, 4.2f, 1.5f);             // pump
    s.Box(19, y0 + 34, 8, 6, 1.5f);                // receiver
    s.Polygon({P(12, 39), P(12, 29), P(1, 20), P(1, 34)});   // stock
    s.Polygon({P(13, 30), P(20, 30), P(17, 24), P(10, 24)});  // wrist
    s.Segment(20, y0 + 28, 25, y0 + 24, 1.2f);     // trigger guard
    s.Box(61, y0 + 40, 1.2f, 1.2f);                // bead sight
}

void AddMachineGun(ShapeLayer& s, float y0) {
    auto P = [y0](float x, float y) { return Point{x, y0 + y}; };
    s.Box(49, y0 + 36, 13, 2.0f);                  // barrel
    s.Box(40, y0 + 36, 9, 4.5f, 1.5f);             // cooling jacket
    s.Box(60, y0 + 36, 2.5f, 3.2f);                // flash hider
    s.Box(21, y0 + 36, 12, 7, 2);                  // receiver
    s.Box(24, y0 + 24, 6.5f, 6);                   // box magazine
    s.Segment(18, y0 + 46, 28, y0 + 46, 1.5f);     // carry handle
    s.Segment(18, y0 + 42, 18, y0 + 46, 1.2f);
    s.Segment(28, y0 + 42, 28, y0 + 46, 1.2f);
    s.Polygon({P(10, 42), P(10, 30), P(0, 26), P(0, 39)});   // stock
    s.Segment(47, y0 + 33, 41, y0 + 14, 1.3f);     // bipod
    s.Segment(47, y0 + 33, 53, y0 + 14, 1.3f);
    s.Polygon({P(13, 30), P(19, 30), P(17, 20), P(11, 20)});  // grip
}

bool BakeWeaponStrip(const BakeContext& ctx) {
    Canvas canvas(64, 256, Hex(0x000000));
    const View view = PixelView(64, 256);
    ShapeLayer guns(view);
    AddPistol(guns, 192);
    AddSubmachineGun(guns, 128);
    AddShotgun(guns, 64);
    AddMachineGun(guns, 0);
    PaintLayer(canvas, guns, [](float, float v) {
        const float inIcon = std::fmod(v, 64.0f) / 64.0f;  // lit from above
        return Mix(Hex(0xa8a8a8), Hex(0xffffff), Smoothstep(0.3f, 0.7f, inIcon));
    });
    // Dark details: ejection port, cooling holes, pump grooves.
    ShapeLayer cuts(view);
    cuts.Box(38, 192 + 42, 4, 1.2f);  // ejection port
    for (int i = 0; i < 4; ++i) cuts.Circle(34 + 4.0f * i, 36, 1.4f);
    for (int i = 0; i < 4; ++i) cuts.Segment(33 + 3.0f * i, 64 + 28, 33 + 3.0f * i, 64 + 34, 0.5f);
    PaintLayer(canvas, cuts, Hex(0x000000));
    return SaveBmp(ctx, BmpSlotPath(30), canvas);
}

// Buttons live on a 264 x 48 quad; their pictures are 256 x 64, so they are painted in quad units.
const View kButtonView{256, 64, 264.0f, 48.0f};
float ButtonBody(float u, float v) { return SdBox(u, v, 132, 24, 118, 17, 9); }

bool BakeButtons(const BakeContext& ctx) {
    const View& view = kButtonView;
    const float k = view.PxPerUnit();
    // Mask: the background stays outside, a little beyond the body goes black for a dark outline.
    Canvas mask(view.pxW, view.pxH);
    mask.Shade([&](float px, float py) {
        const float c = Clamp01(0.5f + (ButtonBody(view.U(px), view.V(py)) - 2.5f) * k);
        return Rgba{c, c, c, 1};
    });
    auto face = [&](const Rgba& top, const Rgba& bottom, const Rgba& border, const Rgba& glow, uint32_t seed) {
        Canvas canvas(view.pxW, view.pxH, Hex(0x000000));
        canvas.Shade([&](float px, float py) {
            const float u = view.U(px), v = view.V(py);
            const float d = ButtonBody(u, v);
            Rgba c = Hex(0x000000);
            if (glow.a > 0) c = Scale(glow, std::exp(-std::max(0.0f, d) / 5.0f) * glow.a);
            const float inside = Clamp01(0.5f - d * k);
            if (inside > 0) {
                const float t = Clamp01((v - 7) / 34);
                Rgba body = Mix(bottom, top, t);
                body = Scale(body, 0.9f + 0.2f * Fbm(px * 0.25f, py * 2.0f, 0, 3, seed));
                const float edge = 1.0f - Smoothstep(0.8f, 2.2f, -d);
                body = Mix(body, border, edge);
                // Bevel: a light line under the top edge, a dark one over the bottom.
                body = Mix(body, Scale(top, 1.8f), 0.5f * (1.0f - Smoothstep(0.0f, 1.5f, std::fabs(v - 37.5f))) *
                                                      Smoothstep(-4, -3, d) * (1.0f - edge));
                c = Mix(c, body, inside);
            }
            return c;
        });
        // Rivets at both ends.
        ShapeLayer rivets(view);
        for (float u : {22.0f, 242.0f}) rivets.Circle(u, 24, 3.2f);
        PaintLayer(canvas, rivets, Scale(border, 0.9f));
        return canvas;
    };
    const Canvas plain = face(Hex(0x3a4452), Hex(0x14181e), Hex(0x6c7888), Rgba{0, 0, 0, 0}, 1201);
    const Canvas hover = face(Hex(0x8a1c12), Hex(0x300606), Hex(0xffa050), Hex(0xd06020, 0.55f), 1202);
    return SaveBmp(ctx, BmpSlotPath(12), mask) && SaveBmp(ctx, BmpSlotPath(17), plain) &&
           SaveBmp(ctx, BmpSlotPath(18), hover);
}

// The arrow's tip lies at (32, 52) from the picture's bottom-left corner.
std::vector<Point> CursorArrow() {
    const std::vector<Point> shape = {{0, 0}, {0, -25}, {5.8f, -19.2f}, {9.8f, -28.2f}, {13.4f, -26.6f},
                                      {9.4f, -17.8f}, {17.4f, -17.8f}};
    std::vector<Point> out;
    for (const Point& p : shape) out.push_back({32 + p.x, 52 + p.y});
    return out;
}

bool BakeCursor(const BakeContext& ctx) {
    const View view = PixelView(64, 64);
    const std::vector<Point> arrow = CursorArrow();
    Canvas mask(64, 64), cursor(64, 64, Hex(0x000000));
    mask.Shade([&](float px, float py) {
        const float c = Clamp01(0.5f + (SdPolygon(view.U(px), view.V(py), arrow) - 1.6f));
        return Rgba{c, c, c, 1};
    });
    cursor.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        const float inside = Clamp01(0.5f - SdPolygon(u, v, arrow));
        const Rgba fill = Mix(Hex(0xfff6e0), Hex(0xc8b890), Clamp01((52 - v) / 28));
        return Scale(fill, inside);
    });
    return SaveBmp(ctx, BmpSlotPath(14), cursor) && SaveBmp(ctx, BmpSlotPath(49), mask);
}

// The pulsing bar behind the chosen save slot, added over the screen.
bool BakeSelectionBar(const BakeContext& ctx) {
    Canvas canvas(256, 64);
    canvas.Shade([](float x, float y) {
        const float across = std::fabs(y - 32) / 30;
        const float along = 1.0f - Smoothstep(0.8f, 1.0f, std::fabs(x - 128) / 128);
        float k = std::pow(Clamp01(1 - across), 2.0f) * 0.45f;
        k += 0.6f * (1.0f - Smoothstep(0.0f, 2.0f, std::fabs(std::fabs(y - 32) - 27)));
        return Scale(Hex(0xd88a30), Clamp01(k * along));
    });
    return SaveBmp(ctx, BmpSlotPath(20), canvas);
}

// Health gauge: a glass tube at the right of the number, drawn on a 200 x 200 quad.
const View kGaugeView{128, 128, 200.0f, 200.0f};
float GaugeTube(float u, float v) { return SdBox(u, v, 183, 100, 8, 89, 7); }

bool BakeHealthGauge(const BakeContext& ctx) {
    const View& view = kGaugeView;
    const float k = view.PxPerUnit();
    Canvas back(128, 128, Rgba{0, 0, 0, 0});
    back.Shade([&](float px, float py) {
        const float u = view.U(px), v = view.V(py);
        Rgba c{0.02f, 0.02f, 0.03f, 0};
        // A soft dark pad behind the number.
        const float pad = std::exp(-std::pow(std::hypot((u - 78) / 70, (v - 100) / 62), 4.0f));
        c.a = 0.45f * pad;
        const float tube = GaugeTube(u, v);
        const float glass = Clamp01(0.5f - tube * k);
        c = Mix(c, Rgba{0.08f, 0.09f, 0.1f, 0.6f}, glass);
        const float rim = Clamp01(1.2f - std::fabs(tube + 1.0f) * k * 0.6f);
        c = Mix(c, Rgba{0.75f, 0.78f, 0.82f, 0.95f}, rim);
        // Ticks at each quarter.
        for (int q = 1; q < 4; ++q) {
            const float tick = SdBox(u, v, 168, 11 + 178 * q / 4.0f, 4, 1.0f);
            c = Mix(c, Rgba{0.8f, 0.82f, 0.85f, 0.9f}, Clamp01(0.5f - tick * k));
        }
        // A red cross above the number.
        const float cross = std::min(SdBox(u, v, 72, 150, 16, 5.5f, 1), SdBox(u, v, 72, 150, 5.5f, 16, 1));
        c = Mix(c, Rgba{1, 1, 1, 0.95f}, Clamp01(0.5f - (cross - 2.5f) * k));
        c = Mix(c, Rgba{0.85f, 0.08f, 0.06f, 1}, Clamp01(0.5f - cross * k));
        return c;
    });
    auto liquid = [&](const Rgba& deep, const Rgba& light) {
        Canvas fill(128, 128, Rgba{deep.r, deep.g, deep.b, 0});
        fill.Shade([&](float px, float py) {
            const float u = view.U(px), v = view.V(py);
            const float inside = Clamp01(0.5f - (GaugeTube(u, v) + 3.0f) * k);
            const float across = (u - 175) / 16;  // 0 at the left wall, 1 at the right
            Rgba c = Mix(light, deep, Smoothstep(0.0f, 0.9f, std::fabs(across - 0.3f) * 1.6f));
            c = Mix(c, Hex(0xffffff), 0.55f * (1.0f - Smoothstep(0.0f, 0.12f, std::fabs(across - 0.25f))));
            c.a = 0.95f * inside;
            return c;
        });
        return fill;
    };
    return SaveTga(ctx, TgaSlotPath(21), back) && SaveTga(ctx, TgaSlotPath(22), liquid(Hex(0x9a0c08), Hex(0xff5040))) &&
           SaveTga(ctx, TgaSlotPath(24), liquid(Hex(0xb07a08), Hex(0xffe070)));
}

// Damage overlays over the whole screen: red at the edges, the centre left clear.
float EdgeDistance(float x, float y) {
    const float dx = (x / 128 - 1), dy = (y / 128 - 1);
    return std::pow(std::pow(std::fabs(dx), 3.0f) + std::pow(std::fabs(dy), 3.0f), 1.0f / 3.0f);
}

bool BakeDamageOverlays(const BakeContext& ctx) {
    Canvas vignette(256, 256);
    vignette.Shade([](float x, float y) {
        const float n = TileFbm(x, y, 256, 8, 4, 1301);
        const float a = Smoothstep(0.55f, 1.05f, EdgeDistance(x, y) + (n - 0.5f) * 0.25f);
        return Rgba{0.55f + 0.2f * n, 0.02f, 0.02f, 0.9f * a};
    });
    // Splashes thrown at the edges, with drips running down.
    Canvas splashes(256, 256, Rgba{0.45f, 0.01f, 0.01f, 0});
    {
        const View view = PixelView(256, 256);
        ShapeLayer blood(view);
        BakeRandom rng(1302);
        for (int i = 0; i < 14; ++i) {
            const float angle = rng.Range(0, 2 * kPi);
            const float cx = 128 + std::cos(angle) * 140, cy = 128 + std::sin(angle) * 140;
            const float r = rng.Range(18, 40);
            blood.Circle(cx, cy, r);
            for (int d = 0; d < 9; ++d) {
                const float a = rng.Range(0, 2 * kPi), dist = r + rng.Range(4, 26);
                blood.Circle(cx + std::cos(a) * dist, cy + std::sin(a) * dist, rng.Range(1.5f, 5));
            }
            if (cy > 128) blood.Segment(cx + rng.Range(-8, 8), cy, cx + rng.Range(-8, 8), cy - rng.Range(30, 60), 2.2f);
        }
        PaintLayer(splashes, blood, [](float x, float y) {
            return Rgba{0.42f + 0.25f * TileFbm(x, y, 256, 16, 3, 1303), 0.01f, 0.01f, 0.88f};
        });
    }
    // Three claw rakes across the left and right edges over a faint vignette.
    Canvas claws(256, 256);
    {
        const View view = PixelView(256, 256);
        ShapeLayer rake(view);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                const float base = side == 0 ? 18 + 12.0f * i : 204 + 12.0f * i;
                Point last{base, 240};
                for (int s = 1; s <= 12; ++s) {
                    const float t = float(s) / 12;
                    const Point next{base + (side == 0 ? 30 : -30) * std::sin(t * 1.6f), 240 - 200 * t};
                    rake.Segment(last.x, last.y, next.x, next.y, 3.2f * std::sin(t * kPi) + 0.4f);
                    last = next;
                }
            }
        claws.Shade([](float x, float y) {
            const float a = Smoothstep(0.7f, 1.1f, EdgeDistance(x, y));
            return Rgba{0.5f, 0.0f, 0.0f, 0.6f * a};
        });
        PaintLayer(claws, rake, Rgba{0.62f, 0.03f, 0.02f, 0.92f});
    }
    return SaveTga(ctx, TgaSlotPath(13), vignette) && SaveTga(ctx, TgaSlotPath(14), splashes) &&
           SaveTga(ctx, TgaSlotPath(15), claws);
}

bool BakeSmallSlots(const BakeContext& ctx) {
    bool ok = SaveBmp(ctx, BmpSlotPath(8), Solid(8, Hex(0xff2020))) &&
              SaveBmp(ctx, BmpSlotPath(9), Solid(8, Hex(0x20ff40))) &&
              SaveBmp(ctx, BmpSlotPath(10), Solid(8, Hex(0x000000))) &&
              SaveBmp(ctx, BmpSlotPath(40), Solid(8, Hex(0x101014)));
    // Slots that nothing draws: small and plain.
    for (int slot : {25, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 54,
                     55, 56, 57, 58, 59, 60})
        ok = SaveBmp(ctx, BmpSlotPath(slot), Solid(8, Hex(0x202024))) && ok;
    for (int slot : {9, 10, 11, 12, 16, 17, 18, 19, 20, 23, 25, 26, 27, 28, 29, 30})
        ok = SaveTga(ctx, TgaSlotPath(slot), Solid(8, Rgba{1, 1, 1, 0})) && ok;
    return ok;
}

bool BakeHudPictures(const BakeContext& ctx) {
    return BakeCrosshair(ctx) && BakeHalo(ctx) && BakeRadar(ctx) && BakeWeaponStrip(ctx) && BakeButtons(ctx) &&
           BakeCursor(ctx) && BakeSelectionBar(ctx) && BakeHealthGauge(ctx) && BakeDamageOverlays(ctx) &&
           BakeSmallSlots(ctx);
}
}  // namespace

BAKE_WRITER("hud and menu pictures", 10, BakeHudPictures);
