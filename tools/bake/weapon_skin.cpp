#include "tools/bake/weapon_skin.h"

#include <cmath>

#include "tools/bake/skin_paint.h"

namespace {
enum Ramp { Leather, Steel, Polymer, Wood, Cloth, Bright, Dark, Drab };

void Paint(SkinCanvas& c, const TexRect& r, int ramp, float base, float grain, uint32_t seed, float cell) {
    c.Fill(int(r.s0), int(r.t0), int(r.s1), int(r.t1), [&](float u, float v, int x, int y, int& out, float& s) {
        out = ramp;
        s = base + grain * (Fractal(x / cell, y / cell, seed, 3) - 0.5f);
        // A lighter rim: worn edges catch the light on every face the rectangle is mapped onto.
        const float edge = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v));
        if (edge < 0.06f) s += 0.12f;
    });
}
}  // namespace

MdlWriterSkin PaintWeaponSkin(int weapon) {
    SkinCanvas c(256, 256);
    static const Rgb kSteel[4] = {{150, 152, 160}, {128, 132, 142}, {122, 126, 134}, {118, 124, 112}};
    static const Rgb kSleeves[4] = {{92, 104, 70}, {70, 80, 104}, {120, 98, 70}, {96, 100, 82}};
    c.SetRamp(Leather, {22, 15, 10}, {176, 132, 90});
    c.SetRamp(Steel, {12, 13, 16}, kSteel[weapon]);
    c.SetRamp(Polymer, {8, 8, 8}, {86, 86, 84});
    c.SetRamp(Wood, {40, 18, 8}, {186, 112, 56});
    c.SetRamp(Cloth, {10, 10, 8}, kSleeves[weapon]);
    c.SetRamp(Bright, {40, 42, 46}, {230, 232, 236});
    c.SetRamp(Dark, {0, 0, 0}, {50, 50, 50});
    c.SetRamp(Drab, {14, 16, 8}, {112, 118, 72});
    const uint32_t seed = 700 + uint32_t(weapon) * 31;

    Paint(c, kSteelRect, Steel, 0.62f, 0.25f, seed, 9);
    c.Fill(64, 0, 128, 64, [&](float u, float v, int x, int y, int& r, float& s) {
        r = Polymer;
        s = 0.5f + 0.22f * (Fractal(x / 2.5f, y / 2.5f, seed + 5, 2) - 0.5f);  // stippled
        if (std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v)) < 0.06f) s += 0.15f;
    });
    c.Fill(128, 0, 192, 64, [&](float, float v, int x, int y, int& r, float& s) {
        r = Wood;
        const float grain = std::sin(x * 0.55f + 7 * Fractal(x / 18.0f, y / 5.0f, seed + 7, 3));
        s = 0.55f + 0.18f * grain + 0.12f * (Fractal(x / 4.0f, y / 4.0f, seed + 9, 2) - 0.5f);
        if (v < 0.05f || v > 0.95f) s -= 0.15f;
    });
    Paint(c, kBrightRect, Bright, 0.7f, 0.2f, seed + 11, 5);
    c.Fill(224, 0, 256, 32, [&](float u, float v, int, int, int& r, float& s) {
        const float d = std::hypot(u - 0.5f, v - 0.5f);
        r = d < 0.3f ? Bright : Steel;
        s = d < 0.3f ? 1.0f : 0.4f;  // a bright dot for the sights and the bead
    });
    Paint(c, kDrabRect, Drab, 0.55f, 0.25f, seed + 13, 6);

    c.Fill(0, 64, 64, 128, [&](float u, float v, int x, int y, int& r, float& s) {
        r = Leather;
        s = 0.5f + 0.25f * (Fractal(x / 6.0f, y / 6.0f, seed + 15, 3) - 0.5f);
        if (std::fabs(u - 0.5f) < 0.02f) s -= 0.2f;  // a seam down the back of the hand
        (void)v;
    });
    c.Fill(64, 64, 128, 96, [&](float u, float v, int x, int y, int& r, float& s) {
        r = Leather;
        s = 0.52f + 0.2f * (Fractal(x / 5.0f, y / 5.0f, seed + 17, 3) - 0.5f);
        // Creases at the two finger joints, a lighter worn tip.
        if (std::fabs(v - 0.4f) < 0.03f || std::fabs(v - 0.72f) < 0.03f) s -= 0.18f;
        if (v > 0.9f) s += 0.1f;
        (void)u;
    });
    c.Fill(64, 96, 128, 128, [&](float, float v, int x, int y, int& r, float& s) {
        r = Leather;
        s = 0.35f + 0.15f * (Fractal(x / 4.0f, y / 4.0f, seed + 19, 2) - 0.5f) + ((y / 3) % 2 ? 0.05f : 0);
        if (v > 0.85f) s -= 0.15f;
        (void)x;
    });
    c.Fill(128, 64, 256, 128, [&](float, float v, int x, int y, int& r, float& s) {
        r = Cloth;
        s = 0.5f + 0.3f * (Fractal(x / 5.0f, y / 12.0f, seed + 21, 3) - 0.5f) + ((x + y) % 2) * 0.04f;
        if (v < 0.08f) s *= 0.6f;  // the sleeve's hem
    });
    c.Fill(0, 128, 16, 144, [&](float, float, int, int, int& r, float& s) {
        r = Dark;
        s = 0.02f;
    });
    c.Fill(16, 128, 80, 192, [&](float, float, int x, int, int& r, float& s) {
        r = Steel;
        s = (x / 3) % 2 ? 0.25f : 0.75f;  // grooves across the slide
    });
    c.Fill(80, 128, 208, 192, [&](float, float, int x, int y, int& r, float& s) {
        // Rows of round holes in the cooling jacket.
        const float cx = std::fmod(float(x - 80), 12.0f) - 6, cy = std::fmod(float(y - 128), 10.0f) - 5;
        const bool hole = cx * cx + cy * cy < 10;
        r = hole ? Dark : Steel;
        s = hole ? 0.05f : 0.55f + 0.2f * (Fractal(x / 6.0f, y / 6.0f, seed + 23, 2) - 0.5f);
    });
    c.Fill(208, 128, 256, 256, [&](float, float, int, int, int& r, float& s) {
        r = Dark;
        s = 0.1f;
    });
    c.Fill(0, 192, 208, 256, [&](float, float, int, int, int& r, float& s) {
        r = Dark;
        s = 0.1f;
    });
    c.Fill(0, 144, 16, 192, [&](float, float, int, int, int& r, float& s) {
        r = Dark;
        s = 0.1f;
    });
    return c.Skin();
}
