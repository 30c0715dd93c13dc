// Posing: run-length channels decoded at a fractional frame, then the bone chain.
#include <cstring>

#include "render/mdl_format.h"
#include "render/mdl_model.h"

float g_mdlBonePositions[kMdlMaxBones][3];
Quaternion g_mdlBoneRotations[kMdlMaxBones];
BoneMatrix g_mdlBoneTransforms[kMdlMaxBones];

namespace {

// A run is one word (u8 valid, u8 total) and `valid` i16 values; the next run follows them.
int RunValid(const uint8_t* run) { return run[0]; }
int RunTotal(const uint8_t* run) { return run[1]; }
int RunValue(const uint8_t* run, int i) { return MdlI16(run + 2 + 2 * i); }

// The run of a channel that holds frame k, and k's place j within it.
const uint8_t* FindRun(const uint8_t* run, int k, int* j) {
    while (RunTotal(run) <= k) {
        k -= RunTotal(run);
        run += 2 * (RunValid(run) + 1);
    }
    *j = k;
    return run;
}

// The first value of the following run. At a held last frame no run of the sequence follows,
// and the run's own last value is used (its weight is 0 there).
int NextRunValue(const uint8_t* run, bool held) {
    return held ? RunValue(run, RunValid(run) - 1) : RunValue(run, RunValid(run) + 1);
}

int ChannelOffset(const uint8_t* record, int c) { return MdlU16(record + 2 * c); }
float DefaultValue(const uint8_t* bone, int c) { return MdlF32(bone + kMdlBoneValues + 4 * c); }
float Scale(const uint8_t* bone, int c) { return MdlF32(bone + kMdlBoneScales + 4 * c); }

}  // namespace

void MdlModel::InterpolateBoneRotation(int k, float s, bool held, const uint8_t* bone, const uint8_t* record,
                                       Quaternion out) {
    float a1[3], a2[3];
    for (int i = 0; i < 3; ++i) {
        int c = 3 + i;
        float base = DefaultValue(bone, c);
        int offset = ChannelOffset(record, c);
        if (offset == 0) {
            a1[i] = a2[i] = base;
            continue;
        }
        int j;
        const uint8_t* run = FindRun(record + offset, k, &j);
        int valid = RunValid(run), total = RunTotal(run);
        int v1, v2;
        if (valid > j) {
            v1 = RunValue(run, j);
            if (valid > j + 1) v2 = RunValue(run, j + 1);
            else if (total > j + 1) v2 = v1;
            else v2 = NextRunValue(run, held);
        } else {
            v1 = RunValue(run, valid - 1);
            v2 = total > j + 1 ? v1 : NextRunValue(run, held);
        }
        float scale = Scale(bone, c);
        a1[i] = base + v1 * scale;
        a2[i] = base + v2 * scale;
    }
    if (ApproxEqual3(a1, a2)) {
        EulerToQuaternion(a1, out);
        return;
    }
    Quaternion q1, q2;
    EulerToQuaternion(a1, q1);
    EulerToQuaternion(a2, q2);
    SlerpQuaternions(q1, q2, s, out);
}

void MdlModel::InterpolateBonePosition(int k, float s, bool held, const uint8_t* bone, const uint8_t* record,
                                       float out[3]) {
    for (int c = 0; c < 3; ++c) {
        out[c] = DefaultValue(bone, c);
        int offset = ChannelOffset(record, c);
        if (offset == 0) continue;
        int j;
        const uint8_t* run = FindRun(record + offset, k, &j);
        int valid = RunValid(run), total = RunTotal(run);
        float v;
        if (valid > j + 1) v = RunValue(run, j) * (1 - s) + RunValue(run, j + 1) * s;
        else if (valid == j + 1) v = float(RunValue(run, j));  // no blend toward the next frame here
        else if (total > j + 1) v = float(RunValue(run, valid - 1));
        else v = RunValue(run, valid - 1) * (1 - s) + NextRunValue(run, held) * s;
        out[c] += v * Scale(bone, c);
    }
}

const uint8_t* MdlModel::AnimationBlockFor(const uint8_t* sequenceRecord) {
    int32_t group = MdlI32(sequenceRecord + kMdlSequenceGroup);
    int32_t animation = MdlI32(sequenceRecord + kMdlSequenceAnimation);
    if (group == 0) {
        const uint8_t* groupRecord = mainImage + MdlI32(mainImage + kMdlGroupOffset);
        return mainImage + MdlI32(groupRecord + kMdlGroupData) + animation;
    }
    return groupImages[group] + animation;
}

void MdlModel::PoseBonesAtFrame(float positions[][3], Quaternion rotations[], const uint8_t* sequenceRecord,
                                const uint8_t* animation, float atFrame) {
    // The channels cover the sequence's frames and no more, so k keeps within them.
    int32_t frames = MdlI32(sequenceRecord + kMdlSequenceFrames);
    int last = frames > 1 ? frames - 1 : 0;
    // A frame past the last (kept from before a reload) poses the last frame: nothing follows it.
    int k = 0;
    float s = atFrame;
    if (atFrame >= float(last)) {
        k = last;
        s = 0;
    } else if (atFrame > 0) {
        k = int(atFrame);
        s = atFrame - float(k);
    }
    bool held = k >= last;

    int32_t boneCount = MdlI32(mainImage + kMdlBoneCount);
    const uint8_t* bones = mainImage + MdlI32(mainImage + kMdlBoneOffset);
    for (int b = 0; b < boneCount; ++b) {
        const uint8_t* bone = bones + b * kMdlBoneSize;
        const uint8_t* record = animation + b * kMdlAnimationRecordSize;
        InterpolateBoneRotation(k, s, held, bone, record, rotations[b]);
        InterpolateBonePosition(k, s, held, bone, record, positions[b]);
    }
    int32_t flags = MdlI32(sequenceRecord + kMdlSequenceMotionFlags);
    if (flags & 7) {
        int32_t motionBone = MdlI32(sequenceRecord + kMdlSequenceMotionBone);
        if (flags & 1) positions[motionBone][0] = 0;
        if (flags & 2) positions[motionBone][1] = 0;
        if (flags & 4) positions[motionBone][2] = 0;
    }
}

void MdlModel::BuildBoneMatrices() {
    const uint8_t* seq = CurrentSequenceRecord();
    // Only the first blend of a sequence is posed.
    PoseBonesAtFrame(g_mdlBonePositions, g_mdlBoneRotations, seq, AnimationBlockFor(seq), frame);
    int32_t boneCount = MdlI32(mainImage + kMdlBoneCount);
    const uint8_t* bones = mainImage + MdlI32(mainImage + kMdlBoneOffset);
    for (int i = 0; i < boneCount; ++i) {
        BoneMatrix local;
        BoneMatrixFromQuaternion(g_mdlBoneRotations[i], local);
        for (int r = 0; r < 3; ++r) local[r][3] = g_mdlBonePositions[i][r];
        int32_t parent = MdlI32(bones + i * kMdlBoneSize + kMdlBoneParent);
        if (parent == -1) std::memcpy(g_mdlBoneTransforms[i], local, sizeof local);
        else MultiplyBoneMatrices(g_mdlBoneTransforms[parent], local, g_mdlBoneTransforms[i]);
    }
}
