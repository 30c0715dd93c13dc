#include "tools/bake/weapon_parts.h"

#include <cmath>

GunFrame GunFrame::Aimed(V3 muzzle, float toeIn, float rise, float cant, float scale) {
    // +y is the shooter's left: a gun on the right turns in toward +y.
    const V3 forward(std::cos(rise) * std::cos(toeIn), std::cos(rise) * std::sin(toeIn), std::sin(rise));
    V3 up = Normalized(V3(0, 0, 1) - forward * Dot(V3(0, 0, 1), forward));
    V3 left = Cross(up, forward);
    const V3 rolledUp = up * std::cos(cant) + left * std::sin(cant);
    left = Cross(rolledUp, forward);
    return {muzzle, -forward, rolledUp, left, scale};
}

void ScaleAboutMuzzle(MdlWriterSubModel& sub, const GunFrame& g) {
    for (MdlWriterPoint& v : sub.vertices) {
        const V3 p = g.muzzle + (V3(v.p[0], v.p[1], v.p[2]) - g.muzzle) * g.scale;
        v.p[0] = p.x;
        v.p[1] = p.y;
        v.p[2] = p.z;
    }
}

void Bar(MdlShapeBuilder& s, const GunFrame& g, float a0, float a1, float h0, float h1, float halfWidth, float bevel,
         int bone, TexRect rect, float w) {
    const float l = w - halfWidth, r = w + halfWidth, b = bevel;
    std::vector<float> outline;
    if (b > 0) {
        // Each corner rounded in two facets, counter-clockwise from the bottom right.
        const float centres[4][2] = {{r - b, h0 + b}, {r - b, h1 - b}, {l + b, h1 - b}, {l + b, h0 + b}};
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 3; ++k) {
                const float a = (c - 1 + k / 2.0f) * 1.5707963f;
                outline.push_back(centres[c][0] + b * std::cos(a));
                outline.push_back(centres[c][1] + b * std::sin(a));
            }
    } else {
        outline = {l, h0, r, h0, r, h1, l, h1};
    }
    // The section lies across left and up; it is swept forward, toward the muzzle.
    s.Prism(g.muzzle, g.left, g.up, outline, -a1, -a0, bone, rect);
}

void Plate(MdlShapeBuilder& s, const GunFrame& g, const std::vector<float>& outline, float halfWidth, int bone,
           TexRect rect, float w) {
    s.Prism(g.muzzle + g.left * w, g.back, g.up, outline, -halfWidth, halfWidth, bone, rect);
}

void Rod(MdlShapeBuilder& s, const GunFrame& g, float a0, float a1, float h, float w, float radius, int sides, int bone,
         TexRect rect) {
    s.Limb({{g.At(a0, h, w), radius, radius, bone}, {g.At(a1, h, w), radius, radius, bone}}, g.up, sides, rect, true,
           true);
}

void Muzzle(MdlShapeBuilder& s, const GunFrame& g, float length, float radius, int bone, TexRect rect, TexRect bore) {
    s.Limb({{g.At(length, 0), radius, radius, bone},
            {g.At(0.004f, 0), radius, radius, bone},
            {g.At(0, 0), radius * 0.85f, radius * 0.85f, bone}},
           g.up, 12, rect, true, true, &bore);
}

void Bend(MdlShapeBuilder& s, const GunFrame& g, const std::vector<V3>& path, float radius, int sides, int bone,
          TexRect rect) {
    std::vector<LimbPoint> points;
    for (const V3& p : path) points.push_back({g.At(p.x, p.y, p.z), radius, radius, bone});
    s.Limb(points, g.up, sides, rect, true, true);
}

void GlovedHand(MdlShapeBuilder& s, const HandGrip& h, int bone, const HandSkin& skin) {
    const V3 axis = Normalized(h.axis), palm = Normalized(h.palm), thumb = Normalized(h.thumb);
    // The point at angle a round the bar, `out` beyond its surface.
    auto Round = [&](float along, float a, float out) {
        return h.centre + axis * along + palm * ((h.palmRadius + out) * std::cos(a)) +
               thumb * ((h.thumbRadius + out) * std::sin(a));
    };
    const float finger = h.width / 8;  // radius: four fingers side by side fill the width
    // The closed hand round the bar, a little fuller on the palm's side.
    const V3 fist = h.centre + palm * (finger * 0.3f);
    const float fistPalm = h.palmRadius + finger * 0.75f, fistThumb = h.thumbRadius + finger * 0.6f;
    s.Limb({{fist - axis * (h.width * 0.55f), fistPalm * 0.9f, fistThumb * 0.9f, bone},
            {fist - axis * (h.width * 0.35f), fistPalm, fistThumb, bone},
            {fist + axis * (h.width * 0.3f), fistPalm, fistThumb, bone},
            {fist + axis * (h.width * 0.5f), fistPalm * 0.85f, fistThumb * 0.85f, bone}},
           palm, 14, skin.glove, true, true);
    // The fingers stand out of it where they wrap the bar.
    for (int i = 0; i < 4; ++i) {
        const float along = (-0.375f + 0.25f * i) * h.width;
        const float reach = i == 3 ? 0.85f : 1.0f, thick = (i == 3 ? 0.85f : 1.0f) * finger;
        std::vector<LimbPoint> path;
        const int joints = 7;
        for (int k = 0; k < joints; ++k) {
            const float t = float(k) / (joints - 1);
            const float a = h.fingersFrom + (h.fingersTo - h.fingersFrom) * reach * t;
            const float r = thick * (1 - 0.15f * t);
            path.push_back({Round(along, a, thick * 0.85f), r, r * 1.05f, bone});
        }
        s.Limb(path, axis, 8, skin.finger, true, true);
    }
    // The thumb from the web between it and the first finger to its tip.
    const V3 web = Round(-h.width * 0.45f, 0.9f, finger * 0.5f);
    const V3 middle = (web + h.thumbPoint) * 0.5f + thumb * (finger * 0.4f);
    s.Limb({{web, finger * 1.3f, finger * 1.3f, bone},
            {middle, finger * 1.1f, finger * 1.15f, bone},
            {h.thumbPoint, finger * 0.85f, finger * 0.95f, bone}},
           axis, 8, skin.finger, true, true);
    // The wrist out of the palm's side, the cuff of the glove, then the sleeve out of the view.
    const V3 heel = h.centre + palm * h.palmRadius + axis * (h.width * 0.1f);
    const V3 along = Normalized(h.elbow - h.wrist);
    const V3 cuff = h.wrist + along * (h.width * 0.45f);
    s.Limb({{heel, h.width * 0.3f, finger * 1.8f, bone},
            {h.wrist, h.width * 0.3f, h.width * 0.24f, bone},
            {cuff, h.width * 0.33f, h.width * 0.28f, bone}},
           thumb, 12, skin.glove, true, true);
    s.Limb({{cuff - along * (finger * 0.6f), h.width * 0.38f, h.width * 0.33f, bone},
            {cuff + along * (h.width * 0.3f), h.width * 0.4f, h.width * 0.36f, bone},
            {h.elbow, h.width * 0.55f, h.width * 0.5f, bone}},
           thumb, 14, skin.sleeve, true, true);
}
