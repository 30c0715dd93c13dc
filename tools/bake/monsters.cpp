// The eight zombie monsters: a skeleton, a shambling walk that claws the air, two deaths that end
// on the floor, and companion texture files of six rotting skin families each.
// Model space: z up, facing +x, the vertical axis at x = +1, soles at z = 0.11.
#include <cmath>
#include <cstdio>

#include "tools/bake/bake.h"
#include "tools/bake/mdl_shapes.h"
#include "tools/bake/mdl_writer.h"
#include "tools/bake/skin_paint.h"

namespace {

enum Bone {
    Pelvis, Spine, Chest, Neck, Head,
    LUpperArm, LForearm, LHand, RUpperArm, RForearm, RHand,
    LThigh, LShin, LFoot, RThigh, RShin, RFoot,
    kBones
};

const float kFloor = 0.11f;
const float kPi = 3.14159265f;
const int kSequences = 22, kWalk = 3, kFallBack = 19, kFallForward = 21;
const int kFamilies = 6;
const int kRequestedFamily[8] = {0, 0, 0, 1, 2, 3, 4, 5};

// What sets one zombie apart from the others.
struct Build {
    float height;   // sole to crown when upright
    float girth;    // body width factor
    float hunch;    // forward lean of the spine, radians
    float reach;    // how far the arms are raised forward, radians
    float head;     // head size factor
    float limp;     // 0..1: the right leg drags
    float sway;     // side-to-side sway of the walk
    bool hair;
    float sleeve;   // where the sleeves end, 0 (shoulder) .. 1 (wrist)
    float trouser;  // where the trousers end, 0 (hip) .. 1 (ankle)
    bool bareFeet;
};

const Build kBuilds[8] = {
    {3.85f, 1.00f, 0.30f, 1.30f, 1.00f, 0.2f, 1.0f, true, 0.55f, 0.95f, false},
    {3.82f, 0.88f, 0.20f, 1.40f, 0.95f, 0.0f, 0.8f, false, 0.85f, 1.00f, false},
    {3.70f, 1.18f, 0.38f, 1.15f, 1.05f, 0.5f, 1.2f, true, 0.30f, 0.90f, true},
    {3.85f, 0.95f, 0.25f, 1.45f, 1.00f, 0.1f, 0.9f, true, 1.00f, 0.55f, true},
    {3.75f, 1.05f, 0.42f, 1.25f, 1.10f, 0.7f, 1.3f, false, 0.45f, 0.98f, false},
    {3.82f, 0.92f, 0.18f, 1.35f, 0.92f, 0.3f, 0.7f, true, 0.70f, 0.80f, false},
    {3.80f, 1.10f, 0.33f, 1.20f, 1.00f, 0.0f, 1.1f, false, 0.20f, 1.00f, true},
    {3.85f, 1.00f, 0.28f, 1.50f, 1.02f, 0.4f, 1.0f, true, 0.60f, 0.70f, false},
};

struct Figure {
    Build b;
    std::vector<MdlWriterBone> bones;
    std::vector<MdlWriterTransform> bind;

    V3 At(int bone, V3 local) const {
        float in[3] = {local.x, local.y, local.z}, out[3];
        MdlWriterToModel(bind[bone], in, true, out);
        return {out[0], out[1], out[2]};
    }
    V3 Dir(int bone, V3 local) const {
        float in[3] = {local.x, local.y, local.z}, out[3];
        MdlWriterToModel(bind[bone], in, false, out);
        return {out[0], out[1], out[2]};
    }
};

void SetBone(Figure& f, int bone, int parent, V3 at, V3 rot) {
    MdlWriterBone& b = f.bones[bone];
    b.parent = parent;
    b.position[0] = at.x; b.position[1] = at.y; b.position[2] = at.z;
    b.rotation[0] = rot.x; b.rotation[1] = rot.y; b.rotation[2] = rot.z;
}

Figure MakeSkeleton(const Build& build) {
    Figure f;
    f.b = build;
    f.bones.resize(kBones);
    const float H = build.height;
    // The legs are 0.48 H long and the ankle 0.03 H above the sole.
    SetBone(f, Pelvis, -1, {1, 0, kFloor + 0.52f * H}, {0, 0, 0});
    SetBone(f, Spine, Pelvis, {0, 0, 0.08f * H}, {0, build.hunch * 0.4f, 0});
    SetBone(f, Chest, Spine, {0, 0, 0.12f * H}, {0, build.hunch * 0.6f, 0});
    SetBone(f, Neck, Chest, {0, 0, 0.135f * H}, {0, -build.hunch * 0.5f, 0});
    SetBone(f, Head, Neck, {0, 0, 0.045f * H}, {0, -build.hunch * 0.35f, 0});
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? 1.0f : -1.0f;
        int upper = side == 0 ? LUpperArm : RUpperArm;
        float reach = build.reach * (side == 0 ? 1.0f : 0.9f);
        SetBone(f, upper, Chest, {0, y * 0.125f * H * build.girth, 0.11f * H}, {y * 0.12f, -reach, 0});
        SetBone(f, upper + 1, upper, {0, 0, -0.18f * H}, {0, 0.25f, 0});
        SetBone(f, upper + 2, upper + 1, {0, 0, -0.16f * H}, {0, 0.35f, 0});
        int thigh = side == 0 ? LThigh : RThigh;
        SetBone(f, thigh, Pelvis, {0, y * 0.058f * H * build.girth, -0.01f * H}, {0, 0, 0});
        SetBone(f, thigh + 1, thigh, {0, 0, -0.235f * H}, {0, 0, 0});
        SetBone(f, thigh + 2, thigh + 1, {0, 0, -0.235f * H}, {0, 0, 0});
    }
    f.bind = MdlWriterBoneTransforms(f.bones, nullptr);
    return f;
}

// Skin layout (256 x 256, rows from the top).
const TexRect kHeadRect = {0, 80, 128, 0};
const TexRect kTorsoRect = {128, 96, 256, 0};
const TexRect kArmRect[2] = {{0, 96, 64, 160}, {64, 96, 128, 160}};
const TexRect kLegRect[2] = {{128, 96, 192, 192}, {192, 96, 256, 192}};
const TexRect kPalmRect = {0, 160, 64, 176};
const TexRect kFingerRect = {0, 176, 64, 192};
const TexRect kShoeRect = {64, 160, 128, 192};
const TexRect kNoseRect = {0, 192, 32, 224};

// Rows of the torso texture where the figure's landmarks fall, for the painter.
struct SkinRows {
    float neckBase, waist;
};

SkinRows BuildMesh(const Figure& f, MdlWriterSubModel& sub) {
    sub.meshes.resize(1);
    MdlShapeBuilder shape(sub, 0);
    const float H = f.b.height, g = f.b.girth;
    const V3 front(1, 0, 0);

    // Torso, crotch to the top of the neck, in one tube that bends with the spine.
    std::vector<LimbPoint> torso = {
        {f.At(Pelvis, {0, 0, -0.055f * H}), 0.05f * H * g, 0.07f * H * g, Pelvis},
        {f.At(Pelvis, {0, 0, -0.01f * H}), 0.075f * H * g, 0.115f * H * g, Pelvis},
        {f.At(Pelvis, {0, 0, 0.04f * H}), 0.07f * H * g, 0.105f * H * g, Pelvis},
        {f.At(Spine, {0.005f * H * g, 0, 0.03f * H}), 0.068f * H * g * g, 0.10f * H * g, Spine},
        {f.At(Spine, {0.01f * H * g, 0, 0.09f * H}), 0.075f * H * g * g, 0.11f * H * g, Spine},
        {f.At(Chest, {0.005f * H, 0, 0.04f * H}), 0.08f * H * g, 0.12f * H * g, Chest},
        {f.At(Chest, {0, 0, 0.09f * H}), 0.075f * H * g, 0.125f * H * g, Chest},
        {f.At(Chest, {-0.005f * H, 0, 0.125f * H}), 0.055f * H * g, 0.11f * H * g, Chest},
        {f.At(Neck, {0, 0, 0.005f * H}), 0.036f * H, 0.036f * H, Neck},
        {f.At(Neck, {0.005f * H, 0, 0.05f * H}), 0.032f * H, 0.032f * H, Neck},
    };
    std::vector<float> torsoT = shape.Limb(torso, front, 14, kTorsoRect, true, false);
    SkinRows rows = {torsoT[8], torsoT[3]};

    // Head: rings of an egg, the face towards +x.
    {
        const float hs = f.b.head * H;
        struct HeadRing { float z, x, rf, rs, t; };
        const HeadRing rings[] = {
            {-0.010f, 0.000f, 0.034f, 0.034f, 80}, {0.010f, 0.010f, 0.050f, 0.045f, 72},
            {0.025f, 0.015f, 0.058f, 0.050f, 64},  {0.045f, 0.012f, 0.064f, 0.055f, 54},
            {0.065f, 0.008f, 0.068f, 0.058f, 44},  {0.085f, 0.005f, 0.070f, 0.060f, 34},
            {0.105f, 0.000f, 0.068f, 0.060f, 26},  {0.125f, -0.005f, 0.058f, 0.052f, 14},
            {0.140f, -0.008f, 0.036f, 0.033f, 5},  {0.147f, -0.008f, 0.012f, 0.011f, 1},
        };
        V3 hf = f.Dir(Head, {1, 0, 0}), hl = f.Dir(Head, {0, 1, 0});
        std::vector<MdlShapeBuilder::Ring> tube;
        for (const HeadRing& r : rings)
            tube.push_back({f.At(Head, {r.x * hs, 0, r.z * hs}), hf * -(r.rf * hs), hl * (r.rs * hs), Head, r.t});
        shape.Tube(tube, 14, kHeadRect.s0, kHeadRect.s1, false, true);
        shape.Box(f.At(Head, {0.076f * hs, 0, 0.066f * hs}), hf, hl, f.Dir(Head, {0, 0, 1}), 0.012f * hs,
                  0.008f * hs, 0.016f * hs, Head, kNoseRect);
    }

    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? 1.0f : -1.0f;
        // Leg: one tube from inside the hip to the ankle, thigh and shin meeting at the knee.
        int thigh = side == 0 ? LThigh : RThigh, shin = thigh + 1, foot = thigh + 2;
        std::vector<LimbPoint> leg = {
            {f.At(thigh, {0, 0, 0.04f * H}), 0.072f * H * g, 0.072f * H * g, thigh},
            {f.At(thigh, {0, 0, -0.02f * H}), 0.078f * H * g, 0.076f * H * g, thigh},
            {f.At(thigh, {0.005f * H, 0, -0.12f * H}), 0.066f * H * g, 0.062f * H * g, thigh},
            {f.At(thigh, {0, 0, -0.205f * H}), 0.052f * H, 0.05f * H, thigh},
            {f.At(shin, {0.006f * H, 0, 0}), 0.05f * H, 0.048f * H, shin},
            {f.At(shin, {-0.01f * H, 0, -0.07f * H}), 0.052f * H, 0.046f * H, shin},
            {f.At(shin, {0, 0, -0.17f * H}), 0.036f * H, 0.034f * H, shin},
            {f.At(shin, {0, 0, -0.232f * H}), 0.03f * H, 0.03f * H, shin},
        };
        shape.Limb(leg, front, 10, kLegRect[side], false, true);
        // Foot: its sole on the floor.
        shape.Box(f.At(foot, {0.035f * H, 0, -0.015f * H}), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.062f * H,
                  0.03f * H, 0.015f * H, foot, kShoeRect);
        shape.Box(f.At(foot, {0.0f, 0, 0.0f}), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.03f * H, 0.028f * H,
                  0.012f * H, foot, kShoeRect);

        // Arm: shoulder to wrist, upper arm and forearm meeting at the elbow.
        int upper = side == 0 ? LUpperArm : RUpperArm, fore = upper + 1, hand = upper + 2;
        V3 top = f.Dir(upper, {1, 0, 0});
        std::vector<LimbPoint> arm = {
            {f.At(upper, {0, 0, 0.03f * H}), 0.04f * H, 0.04f * H, upper},
            {f.At(upper, {0, 0, -0.02f * H}), 0.046f * H * g, 0.046f * H * g, upper},
            {f.At(upper, {0, 0, -0.10f * H}), 0.04f * H * g, 0.038f * H * g, upper},
            {f.At(upper, {0, 0, -0.165f * H}), 0.033f * H, 0.033f * H, upper},
            {f.At(fore, {0, 0, 0}), 0.032f * H, 0.032f * H, fore},
            {f.At(fore, {0, 0, -0.06f * H}), 0.034f * H, 0.031f * H, fore},
            {f.At(fore, {0, 0, -0.15f * H}), 0.022f * H, 0.025f * H, fore},
        };
        shape.Limb(arm, top, 8, kArmRect[side], true, true);

        // Hand: a palm and four clawing fingers and a thumb, curling towards the palm (-x of the hand).
        V3 hx = f.Dir(hand, {1, 0, 0}), hy = f.Dir(hand, {0, 1, 0}), hz = f.Dir(hand, {0, 0, 1});
        shape.Box(f.At(hand, {0, 0, -0.035f * H}), hx, hy, hz, 0.012f * H, 0.028f * H, 0.035f * H, hand, kPalmRect);
        for (int k = 0; k < 4; ++k) {
            float fy = (-0.021f + 0.014f * k) * H;
            float len = (k == 1 || k == 2) ? 1.0f : 0.85f;
            std::vector<LimbPoint> finger = {
                {f.At(hand, {0, fy, -0.062f * H}), 0.008f * H, 0.007f * H, hand},
                {f.At(hand, {-0.008f * H, fy, -0.095f * H * len}), 0.0075f * H, 0.0065f * H, hand},
                {f.At(hand, {-0.022f * H, fy, -0.118f * H * len}), 0.0065f * H, 0.006f * H, hand},
                {f.At(hand, {-0.042f * H, fy * 1.05f, -0.128f * H * len}), 0.004f * H, 0.004f * H, hand},
            };
            shape.Limb(finger, hx, 5, kFingerRect, false, true);
        }
        std::vector<LimbPoint> thumb = {
            {f.At(hand, {-0.004f * H, -y * 0.022f * H, -0.02f * H}), 0.009f * H, 0.008f * H, hand},
            {f.At(hand, {-0.018f * H, -y * 0.04f * H, -0.05f * H}), 0.008f * H, 0.007f * H, hand},
            {f.At(hand, {-0.032f * H, -y * 0.045f * H, -0.075f * H}), 0.005f * H, 0.005f * H, hand},
        };
        shape.Limb(thumb, hx, 5, kFingerRect, false, true);
    }
    return rows;
}

// A pose as offsets from the bind pose: extra Euler angles and a shift of each bone.
struct Pose {
    V3 rot[kBones];
    V3 pos[kBones];
};

Pose Mix(const Pose& a, const Pose& b, float t) {
    Pose p;
    for (int i = 0; i < kBones; ++i) {
        p.rot[i] = Lerp(a.rot[i], b.rot[i], t);
        p.pos[i] = Lerp(a.pos[i], b.pos[i], t);
    }
    return p;
}

MdlWriterFrame ToFrame(const Figure& f, const Pose& p) {
    MdlWriterFrame frame(kBones);
    for (int i = 0; i < kBones; ++i) {
        const MdlWriterBone& b = f.bones[i];
        frame[i].position[0] = b.position[0] + p.pos[i].x;
        frame[i].position[1] = b.position[1] + p.pos[i].y;
        frame[i].position[2] = b.position[2] + p.pos[i].z;
        frame[i].rotation[0] = b.rotation[0] + p.rot[i].x;
        frame[i].rotation[1] = b.rotation[1] + p.rot[i].y;
        frame[i].rotation[2] = b.rotation[2] + p.rot[i].z;
    }
    return frame;
}

// Lowest point of the posed figure.
float LowestZ(const Figure& f, const MdlWriterSubModel& sub, const MdlWriterFrame& frame) {
    std::vector<MdlWriterTransform> posed = MdlWriterBoneTransforms(f.bones, &frame);
    float lowest = 1e9f;
    for (const MdlWriterPoint& v : sub.vertices) {
        float local[3], out[3];
        MdlWriterToLocal(f.bind[v.bone], v.p, true, local);
        MdlWriterToModel(posed[v.bone], local, true, out);
        lowest = std::fmin(lowest, out[2]);
    }
    return lowest;
}

// Moves the pelvis up or down so that the lowest point rests on the floor (or, when only lifting,
// never sinks below it).
MdlWriterFrame Grounded(const Figure& f, const MdlWriterSubModel& sub, const Pose& pose, bool onlyLift) {
    MdlWriterFrame frame = ToFrame(f, pose);
    float gap = kFloor - LowestZ(f, sub, frame);
    if (!onlyLift || gap > 0) frame[Pelvis].position[2] += gap;
    return frame;
}

float Smooth(float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Keyframes at times in 0..1 eased into one another.
Pose Keyed(const std::vector<std::pair<float, Pose>>& keys, float t) {
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t <= keys[i + 1].first)
            return Mix(keys[i].second, keys[i + 1].second,
                       Smooth((t - keys[i].first) / (keys[i + 1].first - keys[i].first)));
    return keys.back().second;
}

// The walk: legs swing, the right one dragging on a limping zombie, the pelvis rolls, arms claw in turn.
Pose WalkPose(const Figure& f, float phase) {
    const Build& b = f.b;
    Pose p;
    float s = std::sin(phase), c = std::cos(phase);
    float swingL = 0.42f, swingR = 0.42f * (1 - 0.5f * b.limp);
    p.rot[LThigh].y = -swingL * s;
    p.rot[RThigh].y = swingR * s;
    p.rot[LShin].y = 0.12f + 0.75f * std::fmax(0.0f, c) * swingL / 0.42f;
    p.rot[RShin].y = 0.12f + 0.75f * std::fmax(0.0f, -c) * swingR / 0.42f;
    p.rot[LFoot].y = -(p.rot[LThigh].y + p.rot[LShin].y) * 0.8f;
    p.rot[RFoot].y = -(p.rot[RThigh].y + p.rot[RShin].y) * 0.8f;
    p.rot[RFoot].z = -0.25f * b.limp;  // a dragged foot turned out
    p.rot[Pelvis].z = 0.10f * s * b.sway;
    p.rot[Pelvis].x = 0.06f * s * b.sway;
    p.pos[Pelvis].y = -0.015f * b.height * s * b.sway;
    p.rot[Spine].z = -0.12f * s * b.sway;
    p.rot[Spine].y = 0.04f * std::sin(2 * phase);
    p.rot[Chest].x = -0.05f * s * b.sway;
    p.rot[Neck].x = 0.16f * std::sin(phase + 0.6f);
    p.rot[Head].y = 0.10f * std::sin(2 * phase + 0.4f);
    p.rot[Head].x = 0.10f * std::sin(phase + 1.4f);
    // Arms reach out and claw in turn.
    p.rot[LUpperArm].y = -0.22f * s;
    p.rot[RUpperArm].y = 0.22f * s;
    p.rot[LUpperArm].x = 0.08f * c;
    p.rot[RUpperArm].x = 0.08f * c;
    p.rot[LForearm].y = 0.25f + 0.3f * s;
    p.rot[RForearm].y = 0.25f - 0.3f * s;
    p.rot[LHand].y = 0.25f + 0.35f * std::sin(phase + 0.8f);
    p.rot[RHand].y = 0.25f - 0.35f * std::sin(phase + 0.8f);
    return p;
}

// Death 19: hit in the chest, staggers, knees give and the body falls on its back.
Pose FallBackPose(const Figure& f, float t) {
    const float H = f.b.height;
    Pose start = WalkPose(f, 0);
    Pose jolt;
    jolt.rot[Pelvis].y = -0.25f;
    jolt.rot[Spine].y = -0.25f;
    jolt.rot[Chest].y = -0.2f;
    jolt.rot[Neck].y = -0.35f;
    jolt.rot[Head].y = -0.3f;
    jolt.rot[LUpperArm].y = -0.9f;
    jolt.rot[RUpperArm].y = -0.7f;
    jolt.rot[LUpperArm].x = 0.5f;
    jolt.rot[RUpperArm].x = -0.5f;
    jolt.rot[LThigh].y = -0.3f;
    jolt.rot[RThigh].y = 0.1f;
    jolt.rot[LShin].y = 0.5f;
    jolt.rot[RShin].y = 0.3f;
    jolt.pos[Pelvis].x = -0.05f * H;
    Pose buckle = jolt;
    buckle.rot[Pelvis].y = -0.7f;
    buckle.rot[LThigh].y = -0.2f;
    buckle.rot[RThigh].y = -0.5f;
    buckle.rot[LShin].y = 1.2f;
    buckle.rot[RShin].y = 0.9f;
    buckle.rot[LFoot].y = -0.5f;
    buckle.rot[RFoot].y = -0.3f;
    buckle.pos[Pelvis].x = -0.12f * H;
    buckle.pos[Pelvis].z = -0.18f * H;
    Pose down;
    down.rot[Pelvis].y = -kPi / 2;
    down.pos[Pelvis].x = -0.30f * H;
    down.pos[Pelvis].z = -0.45f * H;
    down.rot[Spine].y = -0.05f;
    down.rot[Chest].y = -0.10f;
    down.rot[Neck].y = 0.2f;
    down.rot[Head].y = 0.1f;
    down.rot[Head].z = 0.7f;
    down.rot[LUpperArm].y = 0.2f;
    down.rot[RUpperArm].y = 0.5f;
    down.rot[LUpperArm].x = 0.9f;
    down.rot[RUpperArm].x = -0.7f;
    down.rot[LForearm].y = -0.2f;
    down.rot[RForearm].y = 0.3f;
    down.rot[LThigh].y = -0.25f;
    down.rot[LShin].y = 0.45f;
    down.rot[RThigh].y = 0.05f;
    down.rot[RShin].y = 0.1f;
    down.rot[LThigh].x = 0.12f;
    down.rot[RThigh].x = -0.15f;
    down.rot[LFoot].y = -0.3f;
    down.rot[RFoot].y = -0.2f;
    Pose bounce = down;
    bounce.rot[Head].y = -0.15f;
    bounce.rot[LUpperArm].x = 1.0f;
    bounce.rot[RUpperArm].x = -0.85f;
    return Keyed({{0, start}, {0.15f, jolt}, {0.4f, buckle}, {0.72f, down}, {0.82f, bounce}, {1, down}}, t);
}

// Death 21: thrown back by the hit, then folds at the knees and falls on its face.
Pose FallForwardPose(const Figure& f, float t) {
    const float H = f.b.height;
    Pose start = WalkPose(f, 0);
    Pose jolt;
    jolt.rot[Spine].y = -0.2f;
    jolt.rot[Chest].y = -0.2f;
    jolt.rot[Head].y = -0.4f;
    jolt.rot[LUpperArm].y = 0.6f;
    jolt.rot[RUpperArm].y = 0.4f;
    jolt.rot[LUpperArm].x = 0.6f;
    jolt.rot[RUpperArm].x = -0.6f;
    Pose kneel;
    kneel.rot[Pelvis].y = 0.25f;
    kneel.rot[LThigh].y = -1.2f;
    kneel.rot[RThigh].y = -1.0f;
    kneel.rot[LShin].y = 1.9f;
    kneel.rot[RShin].y = 1.7f;
    kneel.rot[LFoot].y = 0.3f;
    kneel.rot[RFoot].y = 0.4f;
    kneel.rot[Spine].y = 0.3f;
    kneel.rot[Chest].y = 0.2f;
    kneel.rot[Neck].y = 0.3f;
    kneel.rot[Head].y = 0.3f;
    kneel.rot[LUpperArm].y = 1.3f;
    kneel.rot[RUpperArm].y = 1.2f;
    kneel.pos[Pelvis].z = -0.25f * H;
    Pose down;
    down.rot[Pelvis].y = kPi / 2;
    down.pos[Pelvis].x = 0.30f * H;
    down.pos[Pelvis].z = -0.45f * H;
    down.rot[LThigh].y = -0.1f;
    down.rot[RThigh].y = -0.3f;
    down.rot[LShin].y = 0.3f;
    down.rot[RShin].y = 0.35f;
    down.rot[LFoot].y = 0.5f;
    down.rot[RFoot].y = 0.4f;
    down.rot[LThigh].x = 0.1f;
    down.rot[RThigh].x = -0.12f;
    down.rot[Spine].y = 0.05f;
    down.rot[Neck].y = -0.2f;
    down.rot[Head].z = -0.9f;
    down.rot[Head].y = -0.2f;
    // Arms flat beside the body rather than reaching into the floor.
    down.rot[LUpperArm].y = f.b.reach - 0.5f;
    down.rot[RUpperArm].y = f.b.reach * 0.9f - 0.1f;
    down.rot[LUpperArm].x = 0.35f;
    down.rot[RUpperArm].x = -0.3f;
    down.rot[LForearm].y = -0.35f;
    down.rot[RForearm].y = -0.3f;
    down.rot[LHand].y = -0.3f;
    down.rot[RHand].y = -0.3f;
    Pose settle = down;
    settle.rot[Head].z = -0.7f;
    settle.rot[LUpperArm].x = 0.5f;
    return Keyed({{0, start}, {0.12f, jolt}, {0.45f, kneel}, {0.78f, down}, {0.88f, settle}, {1, down}}, t);
}

MdlWriterSequence OneFrame(const Figure& f, const MdlWriterSubModel& sub) {
    MdlWriterSequence s;
    s.fps = 30;
    s.frames.push_back(Grounded(f, sub, WalkPose(f, 0), false));
    return s;
}

MdlWriterSequence Walk(const Figure& f, const MdlWriterSubModel& sub) {
    MdlWriterSequence s;
    s.fps = 30;
    s.loop = true;
    const int frames = 37;  // 1.2 s a cycle; the last frame repeats the first
    for (int i = 0; i < frames - 1; ++i)
        s.frames.push_back(Grounded(f, sub, WalkPose(f, 2 * kPi * i / (frames - 1)), false));
    s.frames.push_back(s.frames.front());
    return s;
}

MdlWriterSequence Death(const Figure& f, const MdlWriterSubModel& sub, Pose (*pose)(const Figure&, float),
                        float seconds) {
    MdlWriterSequence s;
    s.fps = 30;
    const int frames = int(seconds * s.fps) + 1;
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / (frames - 1);
        // Once down the body lies on the floor; while falling it only never sinks through it.
        s.frames.push_back(Grounded(f, sub, pose(f, t), t < 0.7f));
    }
    return s;
}

// ---- Skins ----

struct Style {
    Rgb flesh, rot, shirt, trousers;
};

const Style kStyles[8] = {
    {{150, 165, 125}, {95, 70, 85}, {60, 80, 140}, {50, 60, 92}},
    {{160, 166, 172}, {90, 80, 110}, {140, 40, 35}, {90, 70, 45}},
    {{176, 160, 112}, {110, 80, 60}, {70, 104, 60}, {92, 92, 92}},
    {{152, 130, 146}, {80, 60, 80}, {182, 176, 160}, {140, 126, 86}},
    {{130, 162, 100}, {70, 85, 55}, {112, 80, 50}, {36, 36, 42}},
    {{178, 172, 160}, {105, 90, 95}, {46, 46, 52}, {50, 66, 46}},
    {{142, 116, 90}, {80, 55, 45}, {172, 102, 40}, {30, 36, 62}},
    {{122, 152, 142}, {70, 80, 90}, {40, 112, 112}, {110, 62, 40}},
};

Rgb Scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

enum Ramp { Flesh, Rot, Shirt, Trousers, Blood, Bone, Dark, Leather };

struct Painter {
    SkinCanvas& c;
    const Build& b;
    uint32_t seed;
    SkinRows rows;

    // Rotting flesh: mottled, with bruised patches and open sores.
    void FleshAt(float x, float y, int& ramp, float& shade) const {
        float n = Fractal(x / 14, y / 14, seed, 4);
        float rot = Fractal(x / 22, y / 22, seed + 17, 3);
        float sore = Fractal(x / 9, y / 9, seed + 31, 3);
        ramp = Flesh;
        shade = 0.35f + 0.55f * n;
        if (rot > 0.6f) {
            ramp = Rot;
            shade = 0.3f + 1.5f * (rot - 0.6f) + 0.2f * n;
        }
        if (sore > 0.72f) {
            ramp = Blood;
            shade = sore > 0.78f ? 0.25f : 0.55f;
        }
    }

    void Cloth(float x, float y, int ramp, int& outRamp, float& shade) const {
        float weave = ((int(x) + int(y)) % 2) * 0.06f;
        float n = Fractal(x / 10, y / 18, seed + 50 + ramp, 3);
        outRamp = ramp;
        shade = 0.3f + 0.45f * n + weave;
        float stain = Fractal(x / 16, y / 16, seed + 70, 3);
        if (stain > 0.66f) {
            outRamp = Blood;
            shade = 0.15f + (stain - 0.66f) * 2.5f;
        } else if (stain < 0.25f) {
            shade *= 0.6f;  // grime
        }
    }

    // Cloth with torn holes showing the flesh beneath, dark at the frayed edges.
    void Torn(float x, float y, int ramp, float holes, int& outRamp, float& shade) const {
        float tear = Fractal(x / 12, y / 12, seed + 90, 3);
        if (tear > 1 - holes) {
            FleshAt(x, y, outRamp, shade);
        } else if (tear > 1 - holes - 0.03f) {
            outRamp = Dark;
            shade = 0.35f;
        } else {
            Cloth(x, y, ramp, outRamp, shade);
        }
    }

    // A ragged edge near `edge` (0..1 along v) between cloth above and flesh below.
    bool Above(float v, float edge, float x) const {
        return v < edge + 0.06f * (ValueNoise(x / 3, 0, seed + 110) - 0.5f) * 2;
    }

    void Head() {
        c.Fill(0, 0, 128, 80, [&](float u, float v, int x, int y, int& ramp, float& shade) {
            FleshAt(x, y, ramp, shade);
            float du = u - 0.5f;
            // Hair on the crown and the back of the head, patchy.
            float hairLine = 0.28f + (std::fabs(du) > 0.18f ? 0.3f : 0.0f);
            if (b.hair && v < hairLine && Fractal(x / 5.0f, y / 5.0f, seed + 130, 3) > 0.38f) {
                ramp = Dark;
                shade = 0.25f + 0.35f * Fractal(x / 2.0f, y / 6.0f, seed + 140, 2);
            }
            // Sunken eye sockets with a pale glint.
            for (float ex : {-0.075f, 0.075f}) {
                float ax = (du - ex) / 0.05f, ay = (v - 0.43f) / 0.07f;
                float r = ax * ax + ay * ay;
                if (r < 1.6f && ramp != Dark) { ramp = Rot; shade = 0.15f; }
                if (r < 1.0f) { ramp = Dark; shade = 0.02f; }
                if (r < 0.15f) { ramp = Bone; shade = 0.85f; }
            }
            // Nose shadow and nostrils.
            if (std::fabs(du) < 0.03f && v > 0.5f && v < 0.6f) { ramp = Rot; shade = 0.35f; }
            // A gaping mouth with broken teeth and blood running down the chin.
            if (std::fabs(du) < 0.1f && v > 0.64f && v < 0.74f) {
                ramp = Dark;
                shade = 0.0f;
                bool upper = v < 0.67f, lower = v > 0.71f;
                if ((upper || lower) && (x % 3) != 0 && Hash01(x, upper, seed) > 0.25f) {
                    ramp = Bone;
                    shade = 0.55f + 0.3f * Hash01(x, y, seed);
                }
            }
            if (std::fabs(du) < 0.1f && v >= 0.74f && Hash01(x / 2, 0, seed + 7) > 0.55f &&
                v < 0.74f + 0.2f * Hash01(x / 2, 1, seed + 7)) {
                ramp = Blood;
                shade = 0.45f;
            }
        });
    }

    void Torso() {
        c.Fill(128, 0, 256, 96, [&](float, float, int x, int y, int& ramp, float& shade) {
            float ty = y + 0.5f;
            if (ty < rows.neckBase + 2 * (ValueNoise(x / 3.0f, 0, seed + 150) - 0.5f) * 3) {
                FleshAt(x, y, ramp, shade);  // the neck above a ragged collar
            } else if (ty < rows.waist - 1 + 4 * (ValueNoise(x / 2.5f, 1, seed + 160) - 0.5f) * 2) {
                Torn(x, y, Shirt, 0.28f, ramp, shade);
            } else if (ty < rows.waist + 2) {
                ramp = Leather;
                shade = 0.3f + 0.2f * Hash01(x, y, seed);
            } else {
                Torn(x, y, Trousers, 0.15f, ramp, shade);
            }
        });
    }

    void Limbs() {
        for (int side = 0; side < 2; ++side) {
            const TexRect& a = kArmRect[side];
            float sleeve = b.sleeve * (side == 0 ? 1.0f : 0.8f);
            c.Fill(int(a.s0), int(a.t0), int(a.s1), int(a.t1), [&](float, float v, int x, int y, int& ramp,
                                                                   float& shade) {
                if (Above(v, sleeve, x)) Torn(x, y, Shirt, 0.25f, ramp, shade);
                else FleshAt(x, y, ramp, shade);
            });
            const TexRect& l = kLegRect[side];
            float trouser = b.trouser * (side == 0 ? 1.0f : 0.9f);
            c.Fill(int(l.s0), int(l.t0), int(l.s1), int(l.t1), [&](float, float v, int x, int y, int& ramp,
                                                                   float& shade) {
                if (Above(v, trouser, x)) Torn(x, y, Trousers, 0.2f, ramp, shade);
                else FleshAt(x, y, ramp, shade);
            });
        }
        c.Fill(0, 160, 64, 192, [&](float, float v, int x, int y, int& ramp, float& shade) {
            FleshAt(x, y, ramp, shade);
            if (y >= 176 && v > 0.85f) { ramp = Dark; shade = 0.3f; }  // blackened nails
        });
        c.Fill(64, 160, 128, 192, [&](float, float, int x, int y, int& ramp, float& shade) {
            if (b.bareFeet) {
                FleshAt(x, y, ramp, shade);
            } else {
                ramp = Leather;
                shade = 0.2f + 0.4f * Fractal(x / 6.0f, y / 6.0f, seed + 170, 3);
            }
        });
        c.Fill(0, 192, 32, 224, [&](float, float, int x, int y, int& ramp, float& shade) {
            FleshAt(x, y, ramp, shade);
            shade *= 0.85f;
        });
        c.Fill(32, 192, 256, 256, [&](float, float, int x, int y, int& ramp, float& shade) {
            FleshAt(x, y, ramp, shade);
        });
    }
};

MdlWriterSkin PaintSkin(int model, int family, const SkinRows& rows) {
    const Build& b = kBuilds[model];
    int style = family == kRequestedFamily[model] ? model : (model + family + 3) % 8;
    const Style& s = kStyles[style];
    SkinCanvas canvas(256, 256);
    canvas.SetRamp(Flesh, Scaled(s.flesh, 0.22f), s.flesh);
    canvas.SetRamp(Rot, Scaled(s.rot, 0.25f), s.rot);
    canvas.SetRamp(Shirt, Scaled(s.shirt, 0.2f), Scaled(s.shirt, 1.3f));
    canvas.SetRamp(Trousers, Scaled(s.trousers, 0.2f), Scaled(s.trousers, 1.4f));
    canvas.SetRamp(Blood, {35, 2, 2}, {165, 22, 16});
    canvas.SetRamp(Bone, {80, 70, 45}, {232, 222, 180});
    canvas.SetRamp(Dark, {4, 3, 2}, {70, 60, 45});
    canvas.SetRamp(Leather, {18, 13, 9}, {105, 82, 58});
    Painter p{canvas, b, uint32_t(1000 + model * 97 + family * 13), rows};
    p.Head();
    p.Torso();
    p.Limbs();
    return canvas.Skin();
}

bool BakeMonsters(const BakeContext& ctx) {
    bool ok = true;
    for (int m = 0; m < 8; ++m) {
        Figure f = MakeSkeleton(kBuilds[m]);
        MdlWriterModel model;
        model.bones = f.bones;
        model.bodyParts.resize(1);
        SkinRows rows = BuildMesh(f, model.bodyParts[0]);
        const MdlWriterSubModel& sub = model.bodyParts[0];
        for (int i = 0; i < kSequences; ++i) {
            if (i == kWalk) model.sequences.push_back(Walk(f, sub));
            else if (i == kFallBack) model.sequences.push_back(Death(f, sub, FallBackPose, 1.6f));
            else if (i == kFallForward) model.sequences.push_back(Death(f, sub, FallForwardPose, 2.0f));
            else model.sequences.push_back(OneFrame(f, sub));
        }
        // The skins live in the companion file, six families of one picture each.
        std::vector<MdlWriterSkin> skins;
        std::vector<std::vector<int>> families;
        for (int fam = 0; fam < kFamilies; ++fam) {
            skins.push_back(PaintSkin(m, fam, rows));
            families.push_back({fam});
        }
        std::string base = ctx.gameDir + "/base/monsters/monster" + std::to_string(m);
        ok = WriteMdl(base + ".mdl", model) && ok;
        ok = WriteMdlTextureFile(base + "T.mdl", skins, families) && ok;
    }
    return ok;
}

}  // namespace

BAKE_WRITER("monsters", 40, BakeMonsters);
