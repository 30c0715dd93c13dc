// The four first-person weapons with the gloved hands that hold them: pistol, submachine gun, shotgun
// and machine gun. Model space: the eye at the origin, +x forward, +y left, +z up; each gun's bore ends
// at the muzzle tip the game puts its flash at, and the gun runs back from there to the lower right of
// the view, turned in a little toward the line of sight.
#include <cmath>

#include "tools/bake/bake.h"
#include "tools/bake/mdl_writer.h"
#include "tools/bake/weapon_parts.h"
#include "tools/bake/weapon_skin.h"

namespace {

enum Bone { Root, Gun, Moving, RightHand, LeftHand, kBones };

const float kPi = 3.14159265f;

struct Weapon {
    V3 muzzle;
    float toeIn, rise, cant, scale;
    bool singleShot;  // sequence 1 is a real shot
    bool repeating;   // sequence 3 is a repeating shot
};

const Weapon kWeapons[4] = {
    {{1.511f, -0.461f, -0.252f}, 0.12f, 0.10f, 0.10f, 1.25f, true, false},
    {{2.096f, -0.385f, -0.102f}, 0.05f, 0.10f, 0.08f, 1.0f, false, true},
    {{2.13f, -0.623f, -0.132f}, 0.03f, 0.11f, 0.06f, 1.0f, true, false},
    {{2.625f, -0.47f, -0.154f}, 0.05f, 0.10f, 0.06f, 1.0f, false, true},
};

const HandSkin kHandSkin = {kGloveRect, kFingerRect, kSleeveRect};

// A hand round a grip that runs down from `top` to `bottom` (frame coordinates), `gap` below its top.
// right: the shooter's right hand, thumb on the left; else the left hand on a grip ahead of the trigger.
HandGrip GripHand(const GunFrame& g, V3 top, V3 bottom, float front, float side, float gap, bool right, V3 thumbTip,
                  V3 elbow) {
    const V3 t = g.At(top.x, top.y, top.z), b = g.At(bottom.x, bottom.y, bottom.z);
    HandGrip h;
    h.width = 0.23f;
    h.axis = Normalized(b - t);
    h.centre = t + h.axis * (gap + h.width * 0.55f);
    h.palm = Normalized(g.back - h.axis * Dot(g.back, h.axis));
    const V3 l = Normalized(g.left - h.axis * Dot(g.left, h.axis) - h.palm * Dot(g.left, h.palm));
    h.thumb = right ? l : -l;
    h.palmRadius = front;
    h.thumbRadius = side;
    h.fingersFrom = -1.3f;
    h.fingersTo = -4.2f;
    h.thumbPoint = g.At(thumbTip.x, thumbTip.y, thumbTip.z);
    h.wrist = h.centre + h.palm * (front + 0.13f) + h.axis * 0.06f;
    h.elbow = elbow;
    return h;
}

// The shooter's left hand under a fore-end that runs along the bore: palm below, thumb up the left side,
// fingers up the right.
HandGrip ForeEndHand(const GunFrame& g, float a, float h0, float below, float side, V3 thumbTip, V3 elbow) {
    HandGrip h;
    h.centre = g.At(a, h0);
    h.axis = g.back;
    h.palm = -g.up;
    h.thumb = g.left;
    h.palmRadius = below;
    h.thumbRadius = side;
    h.width = 0.22f;
    h.fingersFrom = -0.7f;
    h.fingersTo = -2.9f;
    h.thumbPoint = g.At(thumbTip.x, thumbTip.y, thumbTip.z);
    h.wrist = h.centre - g.up * (below + 0.12f) + g.back * 0.14f + g.left * 0.03f;
    h.elbow = elbow;
    return h;
}

void TriggerAndGuard(MdlShapeBuilder& s, const GunFrame& g, float a, float h) {
    Bend(s, g, {{a - 0.1f, h, 0}, {a - 0.11f, h - 0.055f, 0}, {a - 0.07f, h - 0.1f, 0}, {a + 0.03f, h - 0.105f, 0},
                {a + 0.08f, h - 0.07f, 0}, {a + 0.09f, h, 0}},
         0.012f, 6, Gun, kPolymerRect);
    Plate(s, g, {a - 0.02f, h, a + 0.005f, h, a + 0.0f, h - 0.075f, a - 0.025f, h - 0.07f}, 0.011f, Gun, kBrightRect);
}

// Where a forearm leaves the view: the eye-space point (right, up, depth) of a gun whose view model sits
// `shift` further from the eye, as the model point that ends there.
V3 FromEye(const GunFrame& g, float right, float up, float depth, float shift = 0) {
    return g.BeforeScale({depth - shift, -right, up});
}

void BuildPistol(MdlShapeBuilder& s, const GunFrame& g) {
    Muzzle(s, g, 0.05f, 0.027f, Gun, kSteelRect, kBoreRect);
    Bar(s, g, 0.012f, 0.80f, -0.04f, 0.085f, 0.055f, 0.02f, Moving, kSteelRect);           // slide
    for (float w : {-0.056f, 0.056f})
        Bar(s, g, 0.62f, 0.78f, -0.025f, 0.07f, 0.0015f, 0, Moving, kSerrationRect, w);    // grip serrations
    Bar(s, g, 0.04f, 0.08f, 0.085f, 0.112f, 0.01f, 0, Moving, kBrightRect);               // front sight
    for (float w : {-0.03f, 0.03f})
        Bar(s, g, 0.73f, 0.77f, 0.085f, 0.118f, 0.012f, 0, Moving, kSteelRect, w);        // rear sight
    Bar(s, g, 0.06f, 0.74f, -0.105f, -0.04f, 0.05f, 0.012f, Gun, kPolymerRect);           // frame
    TriggerAndGuard(s, g, 0.40f, -0.105f);
    s.Limb({{g.At(0.62f, -0.07f), 0.075f, 0.05f, Gun}, {g.At(0.70f, -0.30f), 0.08f, 0.053f, Gun},
            {g.At(0.76f, -0.49f), 0.078f, 0.052f, Gun}},
           -g.back, 12, kPolymerRect, true, true);                                         // grip
    Bar(s, g, 0.79f, 0.84f, 0.0f, 0.05f, 0.018f, 0.005f, Gun, kSteelRect);                // hammer
    Plate(s, g, {0.72f, -0.09f, 0.81f, -0.07f, 0.815f, -0.045f, 0.74f, -0.04f}, 0.04f, Gun, kPolymerRect);  // tang
    GlovedHand(s, GripHand(g, {0.62f, -0.07f, 0}, {0.76f, -0.49f, 0}, 0.078f, 0.052f, 0.04f, true,
                           {0.5f, -0.075f, 0.07f}, FromEye(g, 0.75f, -0.95f, 0.65f, 0.3f)),
               RightHand, kHandSkin);
}

void BuildSubmachineGun(MdlShapeBuilder& s, const GunFrame& g) {
    Muzzle(s, g, 0.07f, 0.024f, Gun, kSteelRect, kBoreRect);
    Rod(s, g, 0.05f, 0.38f, 0, 0, 0.045f, 12, Gun, kSteelRect);                           // barrel shroud
    Bar(s, g, 0.35f, 1.25f, -0.075f, 0.07f, 0.062f, 0.022f, Gun, kSteelRect);              // receiver
    Bar(s, g, 0.42f, 1.15f, 0.07f, 0.095f, 0.026f, 0.006f, Gun, kPolymerRect);             // top rail
    Bar(s, g, 0.40f, 0.44f, 0.07f, 0.135f, 0.008f, 0, Gun, kBrightRect);                   // front post
    for (float w : {-0.03f, 0.03f})
        Bar(s, g, 1.08f, 1.14f, 0.095f, 0.15f, 0.01f, 0, Gun, kSteelRect, w);              // rear sight ears
    Bar(s, g, 0.55f, 0.63f, 0.0f, 0.045f, 0.014f, 0.004f, Moving, kBrightRect, 0.075f);    // cocking handle
    Plate(s, g, {0.60f, -0.07f, 0.76f, -0.07f, 0.83f, -0.60f, 0.67f, -0.62f}, 0.036f, Gun, kPolymerRect);  // magazine
    Bar(s, g, 0.56f, 0.80f, -0.12f, -0.075f, 0.05f, 0.012f, Gun, kSteelRect);              // magazine well
    TriggerAndGuard(s, g, 0.98f, -0.075f);
    s.Limb({{g.At(1.04f, -0.07f), 0.068f, 0.046f, Gun}, {g.At(1.12f, -0.42f), 0.07f, 0.048f, Gun}},
           -g.back, 12, kPolymerRect, true, true);                                          // grip
    Bar(s, g, 1.25f, 1.33f, -0.06f, 0.055f, 0.05f, 0.02f, Gun, kPolymerRect);             // end cap
    GlovedHand(s, GripHand(g, {1.04f, -0.07f, 0}, {1.12f, -0.42f, 0}, 0.07f, 0.047f, 0.03f, true,
                           {0.92f, -0.06f, 0.08f}, FromEye(g, 0.8f, -0.9f, 0.35f)),
               RightHand, kHandSkin);
    GlovedHand(s, GripHand(g, {0.60f, -0.12f, 0}, {0.66f, -0.56f, 0}, 0.075f, 0.04f, 0.02f, false,
                           {0.56f, -0.10f, -0.06f}, FromEye(g, -0.15f, -1.0f, 0.6f)),
               LeftHand, kHandSkin);
}

void BuildShotgun(MdlShapeBuilder& s, const GunFrame& g) {
    Muzzle(s, g, 0.03f, 0.036f, Gun, kSteelRect, kBoreRect);
    Rod(s, g, 0.02f, 1.05f, 0, 0, 0.036f, 14, Gun, kSteelRect);                            // barrel
    Rod(s, g, 0.08f, 1.05f, -0.088f, 0, 0.03f, 12, Gun, kSteelRect);                       // magazine tube
    Bar(s, g, 0.025f, 0.05f, 0.03f, 0.058f, 0.009f, 0, Gun, kAccentRect);                  // bead
    Bar(s, g, 0.04f, 0.08f, -0.11f, 0.02f, 0.02f, 0.004f, Gun, kSteelRect);                // barrel band
    std::vector<LimbPoint> pump;
    for (int k = 0; k <= 12; ++k) {
        const float r = k == 0 || k == 12 ? 0.052f : k % 2 ? 0.066f : 0.061f;
        pump.push_back({g.At(0.25f + 0.035f * k, -0.072f), r, r * 0.95f, Moving});
    }
    s.Limb(pump, g.up, 14, kWoodRect, true, true);                                          // ribbed pump
    Bar(s, g, 1.0f, 1.46f, -0.135f, 0.058f, 0.066f, 0.022f, Gun, kSteelRect);              // receiver
    Bar(s, g, 1.12f, 1.3f, -0.04f, 0.03f, 0.002f, 0, Gun, kBoreRect, 0.067f);              // loading port
    TriggerAndGuard(s, g, 1.38f, -0.135f);
    s.Limb({{g.At(1.45f, -0.1f), 0.072f, 0.05f, Gun}, {g.At(1.57f, -0.44f), 0.075f, 0.052f, Gun}}, -g.back, 12,
           kWoodRect, true, true);                                                          // pistol grip
    s.Limb({{g.At(1.44f, -0.02f), 0.08f, 0.058f, Gun}, {g.At(1.62f, -0.1f), 0.08f, 0.055f, Gun},
            {g.At(1.85f, -0.2f), 0.12f, 0.06f, Gun}},
           g.up, 14, kWoodRect, true, true);                                                // stock
    GlovedHand(s, GripHand(g, {1.45f, -0.1f, 0}, {1.57f, -0.44f, 0}, 0.075f, 0.052f, 0.03f, true,
                           {1.36f, -0.09f, 0.08f}, FromEye(g, 0.85f, -0.8f, 0.3f)),
               RightHand, kHandSkin);
    GlovedHand(s, ForeEndHand(g, 0.46f, -0.072f, 0.066f, 0.063f, {0.36f, -0.02f, 0.075f},
                              FromEye(g, 0.1f, -1.1f, 0.7f)),
               LeftHand, kHandSkin);
}

void BuildMachineGun(MdlShapeBuilder& s, const GunFrame& g) {
    Muzzle(s, g, 0.02f, 0.032f, Gun, kSteelRect, kBoreRect);
    s.Limb({{g.At(0.02f, 0), 0.042f, 0.042f, Gun}, {g.At(0.13f, 0), 0.036f, 0.036f, Gun}}, g.up, 10, kSteelRect,
           true, true);                                                                     // flash hider
    Rod(s, g, 0.13f, 1.0f, 0, 0, 0.062f, 16, Gun, kJacketRect);                            // cooling jacket
    Rod(s, g, 0.2f, 0.85f, -0.08f, 0.03f, 0.012f, 6, Gun, kSteelRect);                     // folded bipod
    Rod(s, g, 0.2f, 0.85f, -0.08f, -0.03f, 0.012f, 6, Gun, kSteelRect);
    Bar(s, g, 0.95f, 1.95f, -0.11f, 0.09f, 0.085f, 0.026f, Gun, kSteelRect);               // receiver
    Bar(s, g, 1.05f, 1.75f, 0.09f, 0.115f, 0.065f, 0.012f, Gun, kPolymerRect);             // top cover
    Bend(s, g, {{1.2f, 0.11f, 0}, {1.24f, 0.21f, 0}, {1.56f, 0.21f, 0}, {1.6f, 0.11f, 0}}, 0.02f, 8, Gun,
         kPolymerRect);                                                                     // carrying handle
    Bar(s, g, 1.1f, 1.5f, -0.36f, -0.11f, 0.08f, 0.015f, Gun, kDrabRect, -0.02f);           // ammunition box
    Bar(s, g, 1.2f, 1.4f, -0.07f, 0.03f, 0.02f, 0.004f, Moving, kBrightRect, 0.1f);        // cocking handle
    TriggerAndGuard(s, g, 1.75f, -0.11f);
    s.Limb({{g.At(1.81f, -0.1f), 0.07f, 0.05f, Gun}, {g.At(1.9f, -0.46f), 0.072f, 0.05f, Gun}}, -g.back, 12,
           kPolymerRect, true, true);                                                       // grip
    s.Limb({{g.At(0.62f, -0.06f), 0.05f, 0.045f, Gun}, {g.At(0.66f, -0.42f), 0.055f, 0.048f, Gun}}, -g.back, 12,
           kPolymerRect, true, true);                                                       // front handle
    Bar(s, g, 1.95f, 2.3f, -0.14f, 0.07f, 0.06f, 0.02f, Gun, kPolymerRect);                // stock
    GlovedHand(s, GripHand(g, {1.81f, -0.1f, 0}, {1.9f, -0.46f, 0}, 0.072f, 0.05f, 0.04f, true,
                           {1.68f, -0.08f, 0.1f}, FromEye(g, 0.8f, -0.9f, 0.3f)),
               RightHand, kHandSkin);
    GlovedHand(s, GripHand(g, {0.62f, -0.06f, 0}, {0.66f, -0.42f, 0}, 0.052f, 0.047f, 0.03f, false,
                           {0.55f, -0.16f, -0.065f}, FromEye(g, -0.1f, -1.0f, 0.6f)),
               LeftHand, kHandSkin);
}

// A pose: the gun kicked back and up about the hand that holds it, the moving part slid back.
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

// Up, then back down slowly: the recoil of one shot from 0 to 1 and back over [0, end]. It starts
// slowly, so that the muzzle stays by its flash for the flash's few hundredths.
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
        s.frames.push_back(Pose(bones, 0.008f * std::sin(a), 0, 0, 0.008f * std::sin(a)));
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
    const bool pistol = weapon == 0;
    const float seconds = pistol ? 1.1f : 1.0f;
    const int frames = int(std::lround(seconds * s.fps)) + 1;
    for (int i = 0; i < frames; ++i) {
        const float t = float(i) / s.fps;
        const float k = Kick(t, pistol ? 0.16f : 0.14f, pistol ? 0.5f : 0.55f);
        float slide;
        if (pistol) {
            slide = 0.12f * Kick(t, 0.05f, 0.16f);
        } else {
            const float pull = t < 0.45f ? 0 : t < 0.65f ? Ease((t - 0.45f) / 0.2f) : 1 - Ease((t - 0.65f) / 0.2f);
            slide = 0.2f * pull;
        }
        s.frames.push_back(Pose(bones, (pistol ? 0.12f : 0.22f) * k, (pistol ? 0.035f : 0.1f) * k, slide, 0));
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
        s.frames.push_back(Pose(bones, 0.03f * k, 0.035f * k, 0.06f * k, 0));
    }
    s.frames.back() = s.frames.front();
    return s;
}

bool BakeWeapons(const BakeContext& ctx) {
    bool ok = true;
    for (int w = 0; w < 4; ++w) {
        const Weapon& weapon = kWeapons[w];
        const GunFrame g = GunFrame::Aimed(weapon.muzzle, weapon.toeIn, weapon.rise, weapon.cant, weapon.scale);
        MdlWriterModel model;
        model.bones.resize(kBones);
        // The gun kicks about the hand on its grip.
        const float grip[4] = {0.7f, 1.08f, 1.5f, 1.85f};
        const V3 pivot = g.muzzle + g.Dir(grip[w], -0.15f) * g.scale;
        model.bones[Gun].parent = Root;
        model.bones[Gun].position[0] = pivot.x;
        model.bones[Gun].position[1] = pivot.y;
        model.bones[Gun].position[2] = pivot.z;
        model.bones[Moving].parent = Gun;
        model.bones[RightHand].parent = Gun;
        model.bones[LeftHand].parent = w == 2 ? Moving : Gun;
        model.bodyParts.resize(1);
        MdlWriterSubModel& sub = model.bodyParts[0];
        sub.meshes.resize(1);
        MdlShapeBuilder shape(sub, 0);
        if (w == 0) BuildPistol(shape, g);
        if (w == 1) BuildSubmachineGun(shape, g);
        if (w == 2) BuildShotgun(shape, g);
        if (w == 3) BuildMachineGun(shape, g);
        ScaleAboutMuzzle(sub, g);

        model.sequences.push_back(Idle(model.bones));
        model.sequences.push_back(weapon.singleShot ? SingleShot(model.bones, w) : Still(model.bones));
        model.sequences.push_back(Still(model.bones));
        model.sequences.push_back(weapon.repeating ? Repeating(model.bones, w) : Still(model.bones));
        model.skins.push_back(PaintWeaponSkin(w));
        model.families.push_back({0});
        ok = WriteMdl(ctx.gameDir + "/base/weapon/" + std::to_string(w + 1) + ".mdl", model) && ok;
    }
    return ok;
}

}  // namespace

BAKE_WRITER("weapons", 41, BakeWeapons);
