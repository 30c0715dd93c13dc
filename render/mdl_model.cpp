// The setters the game world uses and the advance of the current frame.
#include "render/mdl_model.h"

#include <cmath>

#include "render/mdl_format.h"

int32_t MdlModel::SelectSequence(int32_t index) {
    if (!mainImage) return sequence;
    int32_t count = MdlI32(mainImage + kMdlSequenceCount);
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    sequence = index;
    frame = 0;
    return index;
}

int32_t MdlModel::CurrentSequence() { return sequence; }

// The main file's family count is compared here, the texture file's when drawing: a family is
// drawn only when it is at least the first and below the second.
int32_t MdlModel::SelectSkinFamily(int32_t value) {
    if (mainImage && value >= MdlI32(mainImage + kMdlSkinFamilyCount)) skin = value;
    return skin;
}

const uint8_t* MdlModel::CurrentSequenceRecord() {
    int32_t count = MdlI32(mainImage + kMdlSequenceCount);
    if (sequence < 0 || sequence >= count) sequence = 0;
    return mainImage + MdlI32(mainImage + kMdlSequenceOffset) + int64_t(sequence) * kMdlSequenceSize;
}

void MdlModel::StepAnimation(float dt, bool loop) {
    if (!mainImage) return;
    const uint8_t* seq = CurrentSequenceRecord();
    if (dt > 0.1f) dt = 0.1f;
    frame = frame + dt * MdlF32(seq + kMdlSequenceFps);
    int32_t frames = MdlI32(seq + kMdlSequenceFrames);
    if (frames <= 1) {
        frame = 0;
        return;
    }
    float last = float(frames - 1);
    if (!loop) {
        if (frame >= last) frame = last;
        return;
    }
    // The last frame of a loop coincides with its first: run over [0, last).
    frame = frame - std::trunc(frame / last) * last;
}
