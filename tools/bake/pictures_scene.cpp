// Night-scene elements: sky, moon, clouds, ruins, trees, graves, figures, fog and the title lettering.
#include "tools/bake/pictures_scene.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;

struct Building {
    float x, w, h;
    float brokenAt, brokenDepth;  // a bite out of the roof line
};

std::vector<Building> Buildings(float x0, float x1, float minH, float maxH, uint32_t seed) {
    BakeRandom rng(seed);
    std::vector<Building> out;
    for (float x = x0; x < x1;) {
        Building b;
        b.x = x;
        b.w = rng.Range(28, 80);
        b.h = rng.Range(minH, maxH);
        b.brokenAt = rng.Next() < 0.5f ? rng.Range(0.2f, 0.8f) : -1.0f;
        b.brokenDepth = rng.Range(0.1f, 0.35f) * b.h;
        out.push_back(b);
        x += b.w + rng.Range(-6, 10);
    }
    return out;
}
}  // namespace

View ScreenView(int size) { return View{size, size, 800.0f, 600.0f}; }

void ShapeLayer::Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf) {
    const float pad = 2.0f / view_.PxPerUnit();
    const int px0 = std::max(0, int(std::floor(view_.PxX(x0 - pad))));
    const int px1 = std::min(view_.pxW - 1, int(std::ceil(view_.PxX(x1 + pad))));
    const int py0 = std::max(0, int(std::floor(view_.PxY(y1 + pad))));
    const int py1 = std::min(view_.pxH - 1, int(std::ceil(view_.PxY(y0 - pad))));
    const float k = view_.PxPerUnit();
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px) {
            const float c = ::Coverage(sdf(view_.U(float(px) + 0.5f), view_.V(float(py) + 0.5f)) * k);
            if (c > 0) {
                float& m = mask_.Ref(px, py);
                m = std::max(m, c);
            }
        }
}

void ShapeLayer::Circle(float cx, float cy, float r) {
    Shape(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); });
}

void ShapeLayer::Ellipse(float cx, float cy, float rx, float ry) {
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); });
}

void ShapeLayer::Segment(float ax, float ay, float bx, float by, float halfWidth) {
    Shape(std::min(ax, bx) - halfWidth, std::min(ay, by) - halfWidth, std::max(ax, bx) + halfWidth,
          std::max(ay, by) + halfWidth, [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, halfWidth); });
}

void ShapeLayer::Box(float cx, float cy, float halfW, float halfH, float radius) {
    Shape(cx - halfW, cy - halfH, cx + halfW, cy + halfH,
          [=](float x, float y) { return SdBox(x, y, cx, cy, halfW, halfH, radius); });
}

void ShapeLayer::Polygon(const std::vector<Point>& points) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Shape(x0, y0, x1, y1, [&points](float x, float y) { return SdPolygon(x, y, points); });
}

void PaintLayer(Canvas& canvas, const ShapeLayer& layer, const std::function<Rgba(float, float)>& color) {
    const View& v = layer.GetView();
    StampMask(canvas, layer.Coverage(), 0, 0,
              [&](int px, int py) { return color(v.U(float(px) + 0.5f), v.V(float(py) + 0.5f)); });
}

void PaintLayer(Canvas& canvas, const ShapeLayer& layer, const Rgba& color) {
    StampMask(canvas, layer.Coverage(), 0, 0, [&color](int, int) { return color; });
}

void RimLight(Canvas& canvas, const ShapeLayer& layer, int dx, int dy, const Rgba& color) {
    const Mask& m = layer.Coverage();
    ForEachRow(m.height, [&](int y) {
        for (int x = 0; x < m.width; ++x) {
            const float edge = m.At(x, y) * (1.0f - m.At(x + dx, y + dy));
            if (edge > 0) canvas.Over(x, y, color, edge);
        }
    });
}

Rgba NightSkyColor(float v, float horizon, float top, const Rgba& zenith, const Rgba& low) {
    const float t = Clamp01((v - horizon) / (top - horizon));
    return Mix(low, zenith, std::pow(t, 0.7f));
}

void PaintMoon(Canvas& canvas, const View& view, const MoonStyle& moon, uint32_t seed) {
    ForEachRow(canvas.height, [&](int py) {
        for (int px = 0; px < canvas.width; ++px) {
            const float u = view.U(float(px) + 0.5f), v = view.V(float(py) + 0.5f);
            const float d = std::hypot(u - moon.x, v - moon.y);
            // Halo first, then the disc with its darker seas.
            const float halo = std::exp(-std::max(0.0f, d - moon.radius) / (moon.radius * 1.1f));
            canvas.Add(px, py, moon.glow, halo * 0.55f);
            const float c = Coverage((d - moon.radius) * view.PxPerUnit());
            if (c > 0) {
                const float seas = Fbm((u - moon.x) / moon.radius * 1.6f, (v - moon.y) / moon.radius * 1.6f, 0, 4, seed);
                const float limb = 1.0f - 0.35f * std::pow(Clamp01(d / moon.radius), 3.0f);
                Rgba disc = Scale(moon.disc, limb * (0.78f + 0.3f * Smoothstep(0.35f, 0.65f, seas)));
                canvas.Over(px, py, disc, c);
            }
        }
    });
}

void PaintClouds(Canvas& canvas, const View& view, float lo, float hi, const Rgba& color, float density,
                 uint32_t seed) {
    ForEachRow(canvas.height, [&](int py) {
        for (int px = 0; px < canvas.width; ++px) {
            const float u = view.U(float(px) + 0.5f), v = view.V(float(py) + 0.5f);
            if (v < lo - 40 || v > hi + 40) continue;
            const float band = Smoothstep(lo - 40, lo + 20, v) * (1.0f - Smoothstep(hi - 20, hi + 40, v));
            const float n = Fbm(u / 260.0f, v / 70.0f, 0, 5, seed);
            const float a = Smoothstep(1.0f - density, 1.0f - density + 0.25f, n) * band;
            if (a > 0) canvas.Over(px, py, Scale(color, 0.8f + 0.4f * n), a * color.a);
        }
    });
}

void PaintStars(Canvas& canvas, const View& view, float above, uint32_t seed) {
    BakeRandom rng(seed);
    const int count = int(view.unitsW * (view.unitsH - above) / 900.0f);
    for (int i = 0; i < count; ++i) {
        const float u = rng.Range(0, view.unitsW), v = rng.Range(above, view.unitsH);
        const float bright = rng.Next();
        const int px = int(view.PxX(u)), py = int(view.PxY(v));
        const float k = Smoothstep(above, above + 80, v) * (0.25f + 0.75f * bright * bright);
        canvas.Add(px, py, Hex(0xdfe6ff), k);
        if (bright > 0.9f)
            for (int d = -1; d <= 1; d += 2) {
                canvas.Add(px + d, py, Hex(0xdfe6ff), k * 0.35f);
                canvas.Add(px, py + d, Hex(0xdfe6ff), k * 0.35f);
            }
    }
}

void AddSkyline(ShapeLayer& layer, float x0, float x1, float ground, float minH, float maxH, uint32_t seed) {
    BakeRandom rng(seed + 7);
    for (const Building& b : Buildings(x0, x1, minH, maxH, seed)) {
        std::vector<Point> poly = {{b.x, ground - 5}, {b.x + b.w, ground - 5}};
        // Roof line from right to left, with a broken part and a few jagged teeth.
        const int steps = 8;
        for (int s = steps; s >= 0; --s) {
            const float t = float(s) / steps;
            float h = b.h;
            if (b.brokenAt >= 0) h -= b.brokenDepth * std::max(0.0f, 1.0f - std::fabs(t - b.brokenAt) * 4.0f);
            h += (rng.Next() - 0.5f) * (b.brokenAt >= 0 ? 10.0f : 2.0f);
            poly.push_back({b.x + b.w * t, ground + h});
        }
        layer.Polygon(poly);
        if (rng.Next() < 0.3f) {  // a chimney or an antenna
            const float cx = b.x + rng.Range(0.2f, 0.8f) * b.w;
            layer.Box(cx, ground + b.h + 8, 3, 10);
            if (rng.Next() < 0.5f) layer.Segment(cx, ground + b.h, cx, ground + b.h + 40, 0.8f);
        }
    }
}

void PaintWindows(Canvas& canvas, const View& view, float x0, float x1, float ground, float minH, float maxH,
                  uint32_t seed, float lit) {
    BakeRandom rng(seed + 99);
    for (const Building& b : Buildings(x0, x1, minH, maxH, seed)) {
        for (float wy = ground + 14; wy < ground + b.h - 16; wy += 16)
            for (float wx = b.x + 7; wx < b.x + b.w - 8; wx += 12) {
                if (rng.Next() > lit) continue;
                const Rgba warm = Mix(Hex(0xffb050), Hex(0xffe0a0), rng.Next());
                const float glow = rng.Range(0.35f, 0.9f);
                const int px0 = int(view.PxX(wx)), px1 = int(view.PxX(wx + 5));
                const int py0 = int(view.PxY(wy + 7)), py1 = int(view.PxY(wy));
                for (int py = py0; py <= py1; ++py)
                    for (int px = px0; px <= px1; ++px) canvas.Over(px, py, Scale(warm, glow), 0.9f);
            }
    }
}

static void Branch(ShapeLayer& layer, BakeRandom& rng, float x, float y, float angle, float length, float width,
                   int depth) {
    const float ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    // Slightly bent: two halves with a kink.
    const float kink = rng.Range(-0.25f, 0.25f);
    const float mx = x + std::cos(angle + kink) * length * 0.5f, my = y + std::sin(angle + kink) * length * 0.5f;
    layer.Segment(x, y, mx, my, width);
    layer.Segment(mx, my, ex, ey, width * 0.8f);
    if (depth == 0) return;
    const int children = rng.Next() < 0.3f ? 3 : 2;
    for (int c = 0; c < children; ++c) {
        const float spread = rng.Range(0.3f, 0.8f) * (c % 2 == 0 ? 1.0f : -1.0f);
        Branch(layer, rng, ex, ey, angle + spread + kink * 0.5f, length * rng.Range(0.6f, 0.8f), width * 0.62f,
               depth - 1);
    }
}

void AddDeadTree(ShapeLayer& layer, float x, float ground, float height, uint32_t seed) {
    BakeRandom rng(seed);
    const float trunk = height * 0.42f;
    const float lean = rng.Range(-0.15f, 0.15f);
    layer.Polygon({{x - height * 0.05f, ground - 4}, {x + height * 0.05f, ground - 4},
                   {x + height * 0.02f + lean * trunk, ground + trunk}, {x - height * 0.02f + lean * trunk, ground + trunk}});
    Branch(layer, rng, x + lean * trunk, ground + trunk, kPi / 2 + lean, height * 0.3f, height * 0.02f, 5);
    Branch(layer, rng, x + lean * trunk * 0.6f, ground + trunk * 0.6f, kPi / 2 + 0.9f, height * 0.22f, height * 0.015f, 3);
}

void AddGraves(ShapeLayer& layer, float x0, float x1, float ground, float size, uint32_t seed) {
    BakeRandom rng(seed);
    for (float x = x0; x < x1; x += size * rng.Range(1.6f, 3.0f)) {
        const float s = size * rng.Range(0.7f, 1.2f);
        const float tilt = rng.Range(-0.2f, 0.2f);
        const float gy = ground + rng.Range(-4, 4);
        auto rotated = [=](float lx, float ly) { return Point{x + lx * std::cos(tilt) - ly * std::sin(tilt),
                                                              gy + lx * std::sin(tilt) + ly * std::cos(tilt)}; };
        if (rng.Next() < 0.5f) {  // cross
            const Point a = rotated(0, -2), b = rotated(0, s * 1.3f), c = rotated(-s * 0.4f, s * 0.95f),
                        d = rotated(s * 0.4f, s * 0.95f);
            layer.Segment(a.x, a.y, b.x, b.y, s * 0.09f);
            layer.Segment(c.x, c.y, d.x, d.y, s * 0.08f);
        } else {  // headstone with a round top
            const Point c = rotated(0, s * 0.45f);
            const float hw = s * 0.32f;
            layer.Shape(c.x - s, c.y - s, c.x + s, c.y + s, [=](float px, float py) {
                const float lx = (px - c.x) * std::cos(-tilt) - (py - c.y) * std::sin(-tilt);
                const float ly = (px - c.x) * std::sin(-tilt) + (py - c.y) * std::cos(-tilt);
                return std::min(SdBox(lx, ly, 0, -s * 0.12f, hw, s * 0.45f), SdCircle(lx, ly, 0, s * 0.3f, hw));
            });
        }
    }
}

void AddFence(ShapeLayer& layer, float x0, float x1, float ground, float height) {
    for (float x = x0; x < x1; x += height * 0.28f) {
        layer.Segment(x, ground - 2, x, ground + height, height * 0.035f);
        layer.Polygon({{x - height * 0.06f, ground + height}, {x + height * 0.06f, ground + height},
                       {x, ground + height * 1.15f}});
    }
    layer.Segment(x0, ground + height * 0.3f, x1, ground + height * 0.3f, height * 0.03f);
    layer.Segment(x0, ground + height * 0.8f, x1, ground + height * 0.8f, height * 0.03f);
}

void AddZombie(ShapeLayer& layer, float x, float ground, float height, float facing, uint32_t seed) {
    BakeRandom rng(seed);
    const float h = height, f = facing;
    auto P = [&](float fx, float fy) { return Point{x + fx * h * f, ground + fy * h}; };
    const float hunch = rng.Range(0.03f, 0.09f);
    const float stride = rng.Range(0.05f, 0.14f);
    const Point hip = P(0, 0.5f), neck = P(hunch, 0.8f), head = P(hunch + 0.05f, 0.885f + rng.Range(-0.02f, 0.0f));
    // Torso: a tapered quad from the hips to the shoulders.
    layer.Polygon({P(-0.075f, 0.48f), P(0.075f, 0.48f), P(hunch + 0.1f, 0.8f), P(hunch - 0.1f, 0.79f)});
    // Ragged shirt hem.
    for (int i = 0; i < 4; ++i) {
        const float hx = -0.07f + 0.045f * float(i);
        layer.Polygon({P(hx, 0.5f), P(hx + 0.04f, 0.5f), P(hx + 0.02f, 0.44f - rng.Range(0, 0.04f))});
    }
    layer.Segment(neck.x, neck.y, head.x, head.y, h * 0.035f);
    layer.Ellipse(head.x, head.y, h * 0.058f, h * 0.068f);
    // Legs, one stepping forward, knees bent.
    const Point kneeA = P(stride * 0.6f, 0.27f), footA = P(stride, 0.0f);
    const Point kneeB = P(-stride * 0.3f + 0.02f, 0.26f), footB = P(-stride * 0.8f, 0.0f);
    layer.Segment(hip.x - 0.03f * h * f, hip.y, kneeA.x, kneeA.y, h * 0.045f);
    layer.Segment(kneeA.x, kneeA.y, footA.x, footA.y, h * 0.038f);
    layer.Segment(footA.x, footA.y, footA.x + 0.07f * h * f, footA.y, h * 0.02f);
    layer.Segment(hip.x + 0.03f * h * f, hip.y, kneeB.x, kneeB.y, h * 0.045f);
    layer.Segment(kneeB.x, kneeB.y, footB.x, footB.y, h * 0.038f);
    layer.Segment(footB.x, footB.y, footB.x + 0.07f * h * f, footB.y, h * 0.02f);
    // Arms reaching forward, one higher than the other, with clawed hands.
    for (int arm = 0; arm < 2; ++arm) {
        const float lift = arm == 0 ? rng.Range(0.0f, 0.06f) : rng.Range(-0.12f, -0.02f);
        const Point shoulder = P(hunch + (arm == 0 ? 0.05f : -0.03f), 0.77f);
        const Point elbow = P(hunch + 0.16f, 0.7f + lift * 0.5f);
        const Point hand = P(hunch + 0.34f, 0.72f + lift);
        layer.Segment(shoulder.x, shoulder.y, elbow.x, elbow.y, h * 0.032f);
        layer.Segment(elbow.x, elbow.y, hand.x, hand.y, h * 0.027f);
        for (int finger = 0; finger < 3; ++finger) {
            const float spread = -0.025f + 0.025f * float(finger);
            layer.Segment(hand.x, hand.y, hand.x + 0.06f * h * f, hand.y + (spread - 0.02f) * h, h * 0.009f);
        }
    }
}

void AddGroundLine(ShapeLayer& layer, float x0, float x1, float level, float roughness, uint32_t seed) {
    std::vector<Point> poly = {{x1, level - 200}, {x0, level - 200}};
    for (float x = x0; x <= x1 + 0.1f; x += 4)
        poly.push_back({x, level + (Fbm(x / 120.0f, 0.5f, 0, 4, seed) - 0.5f) * roughness});
    layer.Polygon(poly);
}

void PaintFog(Canvas& canvas, const View& view, float v0, float v1, const Rgba& color, float strength,
              uint32_t seed) {
    ForEachRow(canvas.height, [&](int py) {
        for (int px = 0; px < canvas.width; ++px) {
            const float u = view.U(float(px) + 0.5f), v = view.V(float(py) + 0.5f);
            if (v > v1 + 30 || v < v0 - 60) continue;
            const float height = Smoothstep(v0 - 60, v0, v) * (1.0f - Smoothstep(v0, v1 + 30, v));
            const float n = Fbm(u / 180.0f, v / 45.0f, 0, 4, seed);
            const float a = strength * height * (0.35f + 0.9f * Smoothstep(0.3f, 0.8f, n));
            canvas.Over(px, py, color, Clamp01(a));
        }
    });
}

void Vignette(Canvas& canvas, float strength, float reach) {
    ForEachRow(canvas.height, [&](int y) {
        for (int x = 0; x < canvas.width; ++x) {
            const float dx = (float(x) + 0.5f) / float(canvas.width) * 2 - 1;
            const float dy = (float(y) + 0.5f) / float(canvas.height) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy) / 1.41421356f;  // 0 centre, 1 corner
            const float k = 1.0f - strength * Smoothstep(1.0f - reach, 1.0f, d);
            Rgba& c = canvas.At(x, y);
            c.r *= k;
            c.g *= k;
            c.b *= k;
        }
    });
}

void PaintTitle(Canvas& canvas, const View& view, float cx, float cy, float height, const Rgba& top,
                const Rgba& bottom, const Rgba& glow) {
    const float pxH = float(canvas.height) / view.unitsH, pxW = float(canvas.width) / view.unitsW;
    // Cap height is about 0.73 of the pixel size for DejaVu Serif.
    const int size = int(height * pxH / 0.73f);
    const int margin = int(height * pxH * 0.3f) + 4;
    TextMask text = RenderText(DejaVuFont("DejaVuSerifCondensed-Bold.ttf"), "MORVALEN", size, pxW / pxH, margin,
                               int(size * 0.04f));
    const Mask& ink = text.mask;
    const int left = int(view.PxX(cx)) - ink.width / 2;
    const int capTop = text.baseline - int(height * pxH);
    const int topY = int(view.PxY(cy)) - (capTop + text.baseline) / 2;
    // Glow and a dark outline behind the letters.
    const Mask outline = BlurMask(DilateMask(ink, std::max(2, size / 28)), 1);
    const Mask halo = BlurMask(DilateMask(ink, std::max(2, size / 20)), std::max(3, size / 10));
    StampMaskAdd(canvas, halo, left, topY, Scale(glow, 0.9f));
    StampMask(canvas, outline, left, topY, [](int, int) { return Hex(0x080404); });
    // Letters: bone at the top darkening into blood red, worn by noise.
    const float capRows = float(text.baseline - capTop);
    StampMask(canvas, ink, left, topY, [&](int x, int y) {
        const float t = Clamp01((float(y - topY - capTop)) / capRows);
        const float wear = TileFbm(float(x), float(y), 512, 24, 4, 4242);
        Rgba c = Mix(top, bottom, Smoothstep(0.25f, 1.0f, t));
        c = Scale(c, 0.72f + 0.4f * wear);
        // Scratches: thin dark streaks through the letters.
        const float streak = ValueNoise(float(x) * 0.08f, float(y) * 0.9f, 0, 77);
        if (streak > 0.86f) c = Scale(c, 0.7f);
        return c;
    });
}

void PaintCaption(Canvas& canvas, const View& view, const std::string& text, const char* font, float cx,
                  float baseline, float height, const Rgba& color, int spacing) {
    const float pxH = float(canvas.height) / view.unitsH, pxW = float(canvas.width) / view.unitsW;
    const int size = int(height * pxH / 0.73f);
    TextMask t = RenderText(DejaVuFont(font), text, size, pxW / pxH, 3, spacing);
    const int left = int(view.PxX(cx)) - t.mask.width / 2;
    const int topY = int(view.PxY(baseline)) - t.baseline;
    StampMask(canvas, BlurMask(DilateMask(t.mask, 1), 1), left, topY, [](int, int) { return Hex(0x000000, 0.8f); });
    StampMask(canvas, t.mask, left, topY, [&color](int, int) { return color; });
}
