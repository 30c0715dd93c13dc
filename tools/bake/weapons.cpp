// The four first-person weapons with the hands that hold them: pistol, submachine gun, shotgun
// and machine gun. Model space: the eye at the origin, +x forward, +y left, +z up; the barrel
// ends at the muzzle tip the game puts its flash at.
#include <cmath>

#include "tools/bake/bake.h"
#include "tools/bake/mdl_shapes.h"
#include "tools/bake/mdl_writer.h"
#include "tools/bake/skin_paint.h"

namespace {

enum Bone { Root, Gun, Moving, RightHand, LeftHand, kBones };

const float kPi = 3.14159265f;

// Skin layout (256 x 256).
const TexRect kSteel = {0, 0, 64, 64};
const TexRect kPolymer = {64, 0, 128, 64};
const TexRect kWood = {128, 0, 192, 64};
const TexRect kBright = {192, 0, 256, 64};
const TexRect kPalm = {0, 64, 64, 96};
const TexRect kFinger = {64, 64, 128, 96};
const TexRect kSleeve = {128, 64, 256, 128};
const TexRect kBore = {0, 128, 16, 144};
const TexRect kWrist = {0, 96, 128, 128};

enum Ramp { Skin, Steel, Polymer, Wood, Cloth, Bright, Dark, Nail };

struct Weapon {
    V3 muzzle;
    int singleShot;  // sequence 1 is a real shot
    bool repeating;  // sequence 3 is a repeating shot
};

const Weapon kWeapons[4] = {
    {{1.511f, -0.461f, -0.252f}, 1, false},
    {{2.096f, -0.385f, -0.102f}, 0, true},
    {{2.13f, -0.623f, -0.132f}, 1, false},
    {{2.625f, -0.47f, -0.154f}, 0, true},
};

// A hand closed round a grip: the palm on the `side` of the grip's axis, the fingers wrapping
// round it towards `forward` and on to the far side; the forearm runs from the wrist to `elbow`.
void GripHand(MdlShapeBuilder& shape, int bone, V3 centre, V3 axis, V3 side, V3 forward, float radius, float width,
              V3 elbow) {
    axis = Normalized(axis);
    side = Normalized(side);
    forward = Normalized(forward);
    const float R = radius + 0.013f;
    // Palm: its inner face on the grip, spanning the hand's width along the axis.
    V3 palmCentre = centre + side * (radius + 0.016f) - forward * 0.03f;
    shape.Box(palmCentre, forward, axis, side, 0.05f, width / 2, 0.016f, bone, kPalm);
    for (int i = 0; i < 4; ++i) {
        float along = (-0.78f + 0.52f * i) * width / 2;
        float reach = i == 3 ? 0.85f : 1.0f;
        V3 c = centre + axis * along;
        std::vector<LimbPoint> finger;
        for (int k = 0; k < 5; ++k) {
            float a = (10 + 40.0f * k) * reach * kPi / 180;
            float r = k == 4 ? 0.008f : 0.0115f;
            finger.push_back({c + side * (R * std::cos(a)) + forward * (R * std::sin(a)), r, r * 0.9f, bone});
        }
        shape.Limb(finger, axis, 6, kFinger, true, true);
    }
    // Thumb: from the palm's upper back corner over the grip to the far side.
    V3 top = centre - axis * (width / 2 + 0.01f);
    std::vector<LimbPoint> thumb = {
        {top + side * (R + 0.01f) - forward * 0.05f, 0.014f, 0.013f, bone},
        {top + side * (R * 0.6f) - forward * 0.01f - axis * 0.01f, 0.012f, 0.011f, bone},
        {top - side * (R * 0.2f) + forward * 0.02f - axis * 0.012f, 0.011f, 0.01f, bone},
        {top - side * (R * 0.6f) + forward * 0.045f - axis * 0.01f, 0.008f, 0.008f, bone},
    };
    shape.Limb(thumb, -axis, 6, kFinger, true, true);
    // Wrist and forearm in a sleeve, leaving the view.
    V3 wrist = palmCentre - forward * 0.07f + axis * 0.005f;
    V3 dir = Normalized(elbow - wrist);
    std::vector<LimbPoint> arm = {
        {palmCentre - forward * 0.02f, 0.02f, width * 0.45f, bone},
        {wrist, 0.032f, 0.04f, bone},
        {wrist + dir * 0.06f, 0.042f, 0.046f, bone},
        {wrist + dir * 0.1f, 0.058f, 0.058f, bone},
        {elbow, 0.075f, 0.075f, bone},
    };
    shape.Limb(arm, side, 10, kSleeve, true, true);
}

// A round barrel from x0 to the muzzle, its end a dark bore whose centre is the muzzle tip.
void Barrel(MdlShapeBuilder& shape, V3 muzzle, float x0, float radius, int bone, TexRect rect) {
    std::vector<LimbPoint> barrel = {
        {{x0, muzzle.y, muzzle.z}, radius, radius, bone},
        {{muzzle.x - 0.004f, muzzle.y, muzzle.z}, radius, radius, bone},
        {{muzzle.x, muzzle.y, muzzle.z}, radius * 0.85f, radius * 0.85f, bone},
    };
    shape.Limb(barrel, {0, 0, 1}, 10, rect, true, true, &kBore);
}

// A box given by its low and high corners in model space.
void Block(MdlShapeBuilder& shape, V3 lo, V3 hi, int bone, TexRect rect) {
    shape.Box((lo + hi) * 0.5f, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, (hi.x - lo.x) / 2, (hi.y - lo.y) / 2,
              (hi.z - lo.z) / 2, bone, rect);
}

// A box turned about the y axis by `pitch` (grips, stocks).
void Slanted(MdlShapeBuilder& shape, V3 centre, float pitch, float hx, float hy, float hz, int bone, TexRect rect) {
    V3 a(std::cos(pitch), 0, -std::sin(pitch)), c(std::sin(pitch), 0, std::cos(pitch));
    shape.Box(centre, a, {0, 1, 0}, c, hx, hy, hz, bone, rect);
}

void TriggerGuard(MdlShapeBuilder& shape, V3 front, V3 back, float depth, int bone) {
    std::vector<LimbPoint> guard;
    for (int k = 0; k <= 6; ++k) {
        float t = k / 6.0f;
        V3 p = Lerp(back, front, t) - V3(0, 0, depth * std::sin(t * kPi));
        guard.push_back({p, 0.007f, 0.01f, bone});
    }
    shape.Limb(guard, {0, 0, 1}, 6, kPolymer, true, true);
}

const float kScale = 1.8f;  // the guns are drawn larger about their muzzles

// Where an elbow must be given so that it ends at `at` once the gun is scaled about its muzzle.
V3 Elbow(V3 muzzle, V3 at) { return muzzle + (at - muzzle) * (1 / kScale); }

void BuildPistol(MdlShapeBuilder& s, V3 m) {
    const float y = m.y, z = m.z;
    Block(s, {1.08f, y - 0.032f, z - 0.028f}, {1.50f, y + 0.032f, z + 0.05f}, Moving, kSteel);   // slide
    Block(s, {1.46f, y - 0.004f, z + 0.05f}, {1.48f, y + 0.004f, z + 0.066f}, Moving, kBright);  // front sight
    Block(s, {1.09f, y - 0.02f, z + 0.05f}, {1.11f, y + 0.02f, z + 0.066f}, Moving, kBright);    // rear sight
    Barrel(s, m, 1.45f, 0.017f, Gun, kSteel);
    Block(s, {1.10f, y - 0.028f, z - 0.075f}, {1.44f, y + 0.028f, z - 0.026f}, Gun, kPolymer);  // frame
    Slanted(s, {1.115f, y, z - 0.17f}, -0.25f, 0.045f, 0.03f, 0.11f, Gun, kPolymer);            // grip
    TriggerGuard(s, {1.26f, y, z - 0.075f}, {1.16f, y, z - 0.075f}, 0.05f, Gun);
    Block(s, {1.20f, y - 0.005f, z - 0.11f}, {1.215f, y + 0.005f, z - 0.07f}, Gun, kBright);  // trigger
    Block(s, {1.065f, y - 0.012f, z + 0.0f}, {1.085f, y + 0.012f, z + 0.04f}, Gun, kSteel);  // hammer
    GripHand(s, RightHand, {1.105f, y, z - 0.16f}, {0.25f, 0, -1}, {0, -1, 0}, {1, 0, 0.25f}, 0.035f, 0.17f,
             Elbow(m, {0.45f, -0.95f, -0.95f}));
}

void BuildSmg(MdlShapeBuilder& s, V3 m) {
    const float y = m.y, z = m.z;
    Block(s, {1.35f, y - 0.045f, z - 0.06f}, {1.86f, y + 0.045f, z + 0.05f}, Gun, kSteel);     // receiver
    Block(s, {1.40f, y - 0.01f, z + 0.05f}, {1.80f, y + 0.01f, z + 0.07f}, Gun, kSteel);       // top rail
    Block(s, {1.44f, y + 0.045f, z - 0.03f}, {1.56f, y + 0.05f, z + 0.01f}, Moving, kBright);  // bolt handle
    std::vector<LimbPoint> shroud = {{{1.84f, y, z}, 0.035f, 0.035f, Gun}, {{2.0f, y, z}, 0.035f, 0.035f, Gun},
                                     {{2.02f, y, z}, 0.028f, 0.028f, Gun}};
    s.Limb(shroud, {0, 0, 1}, 10, kSteel, true, true);
    Barrel(s, m, 2.0f, 0.014f, Gun, kSteel);
    Slanted(s, {1.72f, y, z - 0.17f}, 0.12f, 0.035f, 0.03f, 0.13f, Gun, kPolymer);   // magazine
    Slanted(s, {1.40f, y, z - 0.14f}, -0.3f, 0.04f, 0.032f, 0.09f, Gun, kPolymer);   // grip
    TriggerGuard(s, {1.54f, y, z - 0.06f}, {1.44f, y, z - 0.06f}, 0.05f, Gun);
    Block(s, {1.47f, y - 0.005f, z - 0.095f}, {1.485f, y + 0.005f, z - 0.055f}, Gun, kBright);
    Block(s, {1.10f, y - 0.03f, z - 0.03f}, {1.35f, y + 0.03f, z + 0.02f}, Gun, kPolymer);  // folded stock
    GripHand(s, RightHand, {1.39f, y, z - 0.13f}, {0.3f, 0, -1}, {0, -1, 0}, {1, 0, 0.3f}, 0.035f, 0.16f,
             Elbow(m, {0.45f, -0.95f, -0.95f}));
    GripHand(s, LeftHand, {1.72f, y, z - 0.16f}, {-0.12f, 0, -1}, {0, 1, 0}, {1, 0, -0.12f}, 0.034f, 0.15f,
             Elbow(m, {0.6f, 0.2f, -1.0f}));
}

void BuildShotgun(MdlShapeBuilder& s, V3 m) {
    const float y = m.y, z = m.z;
    Block(s, {1.20f, y - 0.04f, z - 0.10f}, {1.50f, y + 0.04f, z + 0.035f}, Gun, kSteel);  // receiver
    Barrel(s, m, 1.48f, 0.024f, Gun, kSteel);
    std::vector<LimbPoint> tube = {{{1.48f, y, z - 0.062f}, 0.022f, 0.022f, Gun},
                                   {{m.x - 0.06f, y, z - 0.062f}, 0.022f, 0.022f, Gun}};
    s.Limb(tube, {0, 0, 1}, 10, kSteel, true, true);                                      // magazine tube
    std::vector<LimbPoint> pump = {{{1.62f, y, z - 0.066f}, 0.034f, 0.036f, Moving},
                                   {{1.64f, y, z - 0.066f}, 0.042f, 0.042f, Moving},
                                   {{1.86f, y, z - 0.066f}, 0.042f, 0.042f, Moving},
                                   {{1.88f, y, z - 0.066f}, 0.034f, 0.036f, Moving}};
    s.Limb(pump, {0, 0, 1}, 12, kWood, true, true);                                       // pump
    Block(s, {m.x - 0.03f, y - 0.004f, z + 0.024f}, {m.x - 0.01f, y + 0.004f, z + 0.04f}, Gun, kBright);  // bead
    Slanted(s, {1.12f, y, z - 0.14f}, -0.55f, 0.05f, 0.035f, 0.10f, Gun, kWood);       // grip of the stock
    Slanted(s, {1.16f, y - 0.01f, z - 0.2f}, -0.45f, 0.07f, 0.04f, 0.06f, Gun, kWood);  // stock, cut by the view
    TriggerGuard(s, {1.30f, y, z - 0.10f}, {1.20f, y, z - 0.10f}, 0.045f, Gun);
    Block(s, {1.24f, y - 0.005f, z - 0.135f}, {1.255f, y + 0.005f, z - 0.095f}, Gun, kBright);
    GripHand(s, RightHand, {1.13f, y, z - 0.14f}, {0.5f, 0, -1}, {0, -1, 0}, {1, 0, 0.5f}, 0.036f, 0.15f,
             Elbow(m, {0.45f, -1.0f, -0.95f}));
    // The left hand holds the pump from below and works it.
    GripHand(s, LeftHand, {1.75f, y, z - 0.066f}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, 0.042f, 0.15f,
             Elbow(m, {0.7f, 0.1f, -1.05f}));
}

void BuildMachineGun(MdlShapeBuilder& s, V3 m) {
    const float y = m.y, z = m.z;
    Block(s, {1.45f, y - 0.06f, z - 0.09f}, {2.05f, y + 0.06f, z + 0.06f}, Gun, kSteel);   // receiver
    Block(s, {1.55f, y - 0.012f, z + 0.06f}, {1.95f, y + 0.012f, z + 0.09f}, Gun, kSteel);  // carrying handle
    Block(s, {1.55f, y - 0.02f, z + 0.09f}, {1.95f, y + 0.02f, z + 0.11f}, Gun, kSteel);
    // Perforated cooling jacket: rings of darker and lighter bands.
    std::vector<LimbPoint> jacket = {{{2.05f, y, z}, 0.05f, 0.05f, Gun}, {{2.5f, y, z}, 0.05f, 0.05f, Gun},
                                     {{2.53f, y, z}, 0.038f, 0.038f, Gun}};
    s.Limb(jacket, {0, 0, 1}, 12, kBright, true, true);
    Barrel(s, m, 2.5f, 0.02f, Gun, kSteel);
    Block(s, {1.68f, y - 0.16f, z - 0.06f}, {1.86f, y - 0.06f, z + 0.02f}, Gun, kPolymer);   // belt box
    Block(s, {1.70f, y - 0.14f, z - 0.20f}, {1.84f, y - 0.02f, z - 0.06f}, Gun, kPolymer);
    Block(s, {1.50f, y + 0.06f, z - 0.03f}, {1.62f, y + 0.065f, z + 0.02f}, Moving, kBright);  // cocking handle
    Slanted(s, {1.52f, y, z - 0.17f}, -0.3f, 0.04f, 0.035f, 0.10f, Gun, kPolymer);  // grip
    Slanted(s, {2.20f, y, z - 0.14f}, 0.05f, 0.032f, 0.032f, 0.10f, Gun, kPolymer);  // front handle
    TriggerGuard(s, {1.66f, y, z - 0.09f}, {1.56f, y, z - 0.09f}, 0.05f, Gun);
    Block(s, {1.60f, y - 0.005f, z - 0.125f}, {1.615f, y + 0.005f, z - 0.085f}, Gun, kBright);
    Block(s, {1.33f, y - 0.04f, z - 0.08f}, {1.45f, y + 0.04f, z + 0.03f}, Gun, kPolymer);  // butt
    GripHand(s, RightHand, {1.51f, y, z - 0.16f}, {0.3f, 0, -1}, {0, -1, 0}, {1, 0, 0.3f}, 0.036f, 0.16f,
             Elbow(m, {0.45f, -0.95f, -0.95f}));
    GripHand(s, LeftHand, {2.20f, y, z - 0.15f}, {0.05f, 0, -1}, {0, 1, 0}, {1, 0, 0.05f}, 0.033f, 0.15f,
             Elbow(m, {0.7f, 0.2f, -1.0f}));
}

// A pose: the whole view kicked back and up, and the moving part slid back along the barrel.
MdlWriterFrame Pose(const std::vector<MdlWriterBone>& bones, float pitch, float back, float slide, float sway) {
    MdlWriterFrame f(kBones);
    for (int i = 0; i < kBones; ++i)
        for (int c = 0; c < 3; ++c) {
            f[i].position[c] = bones[i].position[c];
            f[i].rotation[c] = bones[i].rotation[c];
        }
    f[Gun].rotation[1] = -pitch;  // a negative turn about y raises the muzzle
    f[Gun].rotation[2] = sway * 0.6f;
    f[Gun].position[0] -= back;
    f[Gun].position[2] += sway * 0.4f;
    f[Moving].position[0] -= slide;
    return f;
}

float Ease(float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Up fast, back down slowly: the recoil of one shot from 0 to 1 and back over [0, end].
float Kick(float t, float peak, float end) {
    if (t < peak) return Ease(t / peak);
    return 1 - Ease((t - peak) / (end - peak));
}

MdlWriterSequence Idle(const std::vector<MdlWriterBone>& bones) {
    MdlWriterSequence s;
    s.fps = 30;
    s.loop = true;
    const int frames = 61;  // 2 s of breathing
    for (int i = 0; i < frames; ++i) {
        float a = 2 * kPi * i / (frames - 1);
        s.frames.push_back(Pose(bones, 0.012f * std::sin(a), 0, 0, 0.01f * std::sin(a)));
    }
    s.frames.back() = s.frames.front();
    return s;
}

MdlWriterSequence Still(const std::vector<MdlWriterBone>& bones) {
    MdlWriterSequence s;
    s.fps = 30;
    s.frames.push_back(Pose(bones, 0, 0, 0, 0));
    return s;
}

// One shot, back at rest well before the end; the shotgun's pump is worked after the kick.
MdlWriterSequence SingleShot(const std::vector<MdlWriterBone>& bones, int weapon) {
    MdlWriterSequence s;
    s.fps = 30;
    s.loop = true;
    const float seconds = weapon == 0 ? 1.1f : 1.0f;
    const int frames = int(std::lround(seconds * s.fps)) + 1;
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / s.fps;
        float k = Kick(t, 0.05f, weapon == 0 ? 0.35f : 0.45f);
        float slide;
        if (weapon == 0) {
            slide = 0.1f * Kick(t, 0.03f, 0.12f);
        } else {
            float pull = t < 0.4f ? 0 : t < 0.6f ? Ease((t - 0.4f) / 0.2f) : 1 - Ease((t - 0.6f) / 0.2f);
            slide = 0.16f * pull;
        }
        s.frames.push_back(Pose(bones, (weapon == 0 ? 0.22f : 0.3f) * k, (weapon == 0 ? 0.06f : 0.1f) * k, slide, 0));
    }
    s.frames.back() = s.frames.front();
    return s;
}

// Automatic fire: one kick per cycle.
MdlWriterSequence Repeating(const std::vector<MdlWriterBone>& bones, int weapon) {
    MdlWriterSequence s;
    s.loop = true;
    const int intervals = weapon == 1 ? 9 : 6;
    const float cycle = weapon == 1 ? 0.09f : 0.063f;
    s.fps = intervals / cycle;
    for (int i = 0; i <= intervals; ++i) {
        float k = std::sin(kPi * i / intervals);
        k = k * k;
        s.frames.push_back(Pose(bones, 0.035f * k, 0.03f * k, 0.05f * k, 0));
    }
    s.frames.back() = s.frames.front();
    return s;
}

MdlWriterSkin PaintSkin(int weapon) {
    SkinCanvas c(256, 256);
    c.SetRamp(Skin, {60, 38, 28}, {236, 190, 160});
    c.SetRamp(Steel, {14, 15, 18}, {120, 124, 132});
    c.SetRamp(Polymer, {10, 10, 10}, {72, 72, 70});
    c.SetRamp(Wood, {45, 22, 10}, {170, 105, 55});
    const Rgb sleeves[4] = {{110, 125, 90}, {95, 105, 135}, {140, 120, 90}, {115, 118, 100}};
    c.SetRamp(Cloth, {12, 12, 10}, sleeves[weapon]);
    c.SetRamp(Bright, {40, 42, 46}, {200, 204, 210});
    c.SetRamp(Dark, {0, 0, 0}, {40, 40, 40});
    c.SetRamp(Nail, {150, 110, 100}, {240, 210, 200});
    const uint32_t seed = 500 + weapon;
    c.Fill(0, 0, 64, 64, [&](float u, float v, int x, int y, int& r, float& s) {
        r = Steel;
        s = 0.35f + 0.25f * Fractal(x / 8.0f, y / 8.0f, seed, 3) + 0.25f * (1 - v) - 0.1f * (x % 16 == 0);
        if (Fractal(x / 4.0f, y / 4.0f, seed + 3, 2) > 0.8f) s += 0.2f;  // worn edges
        (void)u;
    });
    c.Fill(64, 0, 128, 64, [&](float, float, int x, int y, int& r, float& s) {
        r = Polymer;
        s = 0.3f + 0.2f * Fractal(x / 3.0f, y / 3.0f, seed + 5, 2) + (((x / 3 + y / 3) % 2) ? 0.12f : 0);  // stipple
    });
    c.Fill(128, 0, 192, 64, [&](float, float, int x, int y, int& r, float& s) {
        r = Wood;
        float grain = std::sin(y * 0.7f + 6 * Fractal(x / 20.0f, y / 6.0f, seed + 7, 3));
        s = 0.45f + 0.25f * grain + 0.15f * Fractal(x / 5.0f, y / 5.0f, seed + 9, 2);
        if (x % 8 == 0 && weapon == 2) s *= 0.5f;  // grooves of the pump
    });
    c.Fill(192, 0, 256, 64, [&](float, float, int x, int y, int& r, float& s) {
        r = Bright;
        s = 0.55f + 0.25f * Fractal(x / 6.0f, y / 6.0f, seed + 11, 2);
        if (weapon == 3 && (y / 6) % 2 == 0 && (x / 6) % 2 == 0) { r = Dark; s = 0.1f; }  // jacket holes
    });
    c.Fill(0, 64, 128, 128, [&](float, float v, int x, int y, int& r, float& s) {
        r = Skin;
        s = 0.55f + 0.2f * Fractal(x / 6.0f, y / 6.0f, seed + 13, 3);
        if (x >= 64 && y < 96 && v > 0.42f && v < 0.48f) s *= 0.8f;   // knuckle creases
        if (x >= 64 && y < 96 && v > 0.86f) { r = Nail; s = 0.6f; }   // nails at the finger tips
    });
    c.Fill(128, 64, 256, 128, [&](float, float v, int x, int y, int& r, float& s) {
        r = Cloth;
        s = 0.4f + 0.35f * Fractal(x / 5.0f, y / 12.0f, seed + 15, 3) + ((x + y) % 2) * 0.05f;
        if (v < 0.12f) s *= 0.55f;  // the cuff
        if (v > 0.12f && v < 0.15f) s = 0.15f;
    });
    c.Fill(0, 128, 256, 256, [&](float, float, int, int, int& r, float& s) {
        r = Dark;
        s = 0.05f;
    });
    return c.Skin();
}

bool BakeWeapons(const BakeContext& ctx) {
    bool ok = true;
    for (int w = 0; w < 4; ++w) {
        MdlWriterModel model;
        model.bones.resize(kBones);
        model.bones[Gun].parent = Root;
        // The gun kicks about the hand that holds it.
        model.bones[Gun].position[0] = kWeapons[w].muzzle.x - 0.8f;
        model.bones[Gun].position[1] = kWeapons[w].muzzle.y;
        model.bones[Gun].position[2] = kWeapons[w].muzzle.z - 0.25f;
        model.bones[Moving].parent = Gun;
        model.bones[RightHand].parent = Gun;
        model.bones[LeftHand].parent = w == 2 ? Moving : Gun;
        model.bodyParts.resize(1);
        MdlWriterSubModel& sub = model.bodyParts[0];
        sub.meshes.resize(1);
        MdlShapeBuilder shape(sub, 0);
        V3 m = kWeapons[w].muzzle;
        if (w == 0) BuildPistol(shape, m);
        if (w == 1) BuildSmg(shape, m);
        if (w == 2) BuildShotgun(shape, m);
        if (w == 3) BuildMachineGun(shape, m);
        // Drawn larger about the muzzle, turned in towards the line of sight and the rear lowered a
        // little, so the player sees the gun's top and inner side.
        const float k = kScale, yaw = 0.12f, pitch = -0.06f;
        auto Turn = [&](const float* in, float* out) {
            float x = in[0] * std::cos(pitch) + in[2] * std::sin(pitch), z = -in[0] * std::sin(pitch) + in[2] * std::cos(pitch);
            out[0] = x * std::cos(yaw) - in[1] * std::sin(yaw);
            out[1] = x * std::sin(yaw) + in[1] * std::cos(yaw);
            out[2] = z;
        };
        for (MdlWriterPoint& v : sub.vertices) {
            float d[3] = {(v.p[0] - m.x) * k, (v.p[1] - m.y) * k, (v.p[2] - m.z) * k}, r[3];
            Turn(d, r);
            v.p[0] = m.x + r[0];
            v.p[1] = m.y + r[1];
            v.p[2] = m.z + r[2];
        }
        for (MdlWriterPoint& n : sub.normals) {
            float r[3];
            Turn(n.p, r);
            for (int i = 0; i < 3; ++i) n.p[i] = r[i];
        }

        model.sequences.push_back(Idle(model.bones));
        model.sequences.push_back(kWeapons[w].singleShot ? SingleShot(model.bones, w) : Still(model.bones));
        model.sequences.push_back(Still(model.bones));
        model.sequences.push_back(kWeapons[w].repeating ? Repeating(model.bones, w) : Still(model.bones));
        model.skins.push_back(PaintSkin(w));
        model.families.push_back({0});
        ok = WriteMdl(ctx.gameDir + "/base/weapon/" + std::to_string(w + 1) + ".mdl", model) && ok;
    }
    return ok;
}

}  // namespace

BAKE_WRITER("weapons", 41, BakeWeapons);
