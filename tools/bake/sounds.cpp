// The 24 sound effects of base/sound/, synthesised: mono, 16-bit, 44.1 kHz.
#include <algorithm>
#include <cmath>

#include "tools/bake/bake.h"
#include "tools/bake/synth.h"

namespace {
const int kRate = 44100;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(size_t(seconds * kRate), 0.0f);
}

// A short reflection off nearby walls: what makes a shot sound like it happened in a room.
void AddEcho(std::vector<float>& out, float delay, float gain) {
    size_t d = size_t(delay * kRate);
    Biquad dull;
    dull.LowPass(kRate, 2000, 0.7f);
    std::vector<float> dry = out;
    for (size_t i = d; i < out.size(); ++i) out[i] += dull.Run(dry[i - d]) * gain;
}

void Drive(std::vector<float>& out, float drive) {
    for (float& s : out) s = SoftClip(s * drive);
}

// Every shot opens with the same sharp click of the mechanism.
void AddClick(std::vector<float>& out, NoiseSource& noise, float decay, float gain) {
    AddNoise(out, kRate, noise, 0, Band::High, 300, 0.7f, 0.0002f, decay, gain);
}

std::vector<float> PistolShot() {
    NoiseSource n(101);
    auto s = Silence(0.5f);
    AddClick(s, n, 0.002f, 1.0f);
    AddNoise(s, kRate, n, 0, Band::High, 1800, 0.7f, 0.0005f, 0.012f, 0.9f);
    AddTone(s, kRate, 0, 240, 80, 0.03f, 0.0008f, 0.035f, 0.9f);
    AddNoise(s, kRate, n, 0, Band::Low, 2500, 0.7f, 0.001f, 0.05f, 0.6f);
    AddNoise(s, kRate, n, 0.01f, Band::Low, 700, 0.7f, 0.01f, 0.14f, 0.12f);
    AddEcho(s, 0.07f, 0.18f);
    Drive(s, 1.8f);
    Normalize(s, 0.95f);
    return s;
}

std::vector<float> SubmachineGunShot() {
    NoiseSource n(202);
    auto s = Silence(0.26f);
    AddClick(s, n, 0.0015f, 0.9f);
    AddNoise(s, kRate, n, 0, Band::High, 2500, 0.7f, 0.0004f, 0.007f, 0.8f);
    AddTone(s, kRate, 0, 320, 160, 0.02f, 0.0006f, 0.02f, 0.7f);
    AddNoise(s, kRate, n, 0, Band::Pass, 1500, 1.0f, 0.001f, 0.03f, 0.9f);
    AddNoise(s, kRate, n, 0.035f, Band::Pass, 4200, 5.0f, 0.0003f, 0.004f, 0.6f);  // the bolt
    AddTone(s, kRate, 0.035f, 2600, 2600, 1, 0.0003f, 0.01f, 0.08f);
    AddNoise(s, kRate, n, 0.005f, Band::Low, 1200, 0.7f, 0.005f, 0.06f, 0.1f);
    AddEcho(s, 0.05f, 0.12f);
    Drive(s, 2.2f);
    Normalize(s, 0.9f);
    return s;
}

std::vector<float> ShotgunShot() {
    NoiseSource n(303);
    auto s = Silence(1.2f);
    AddClick(s, n, 0.003f, 0.8f);
    AddNoise(s, kRate, n, 0, Band::High, 1200, 0.7f, 0.0005f, 0.02f, 0.8f);
    AddTone(s, kRate, 0, 110, 42, 0.08f, 0.002f, 0.14f, 1.0f);
    AddNoise(s, kRate, n, 0, Band::Low, 500, 0.7f, 0.002f, 0.16f, 0.9f);
    AddNoise(s, kRate, n, 0, Band::Low, 1800, 0.7f, 0.001f, 0.06f, 0.5f);
    AddNoise(s, kRate, n, 0.02f, Band::Low, 300, 0.7f, 0.02f, 0.4f, 0.25f);
    AddEcho(s, 0.11f, 0.22f);
    // The pump: back, then forward.
    AddNoise(s, kRate, n, 0.62f, Band::Pass, 2400, 2.0f, 0.001f, 0.012f, 0.5f);
    AddNoise(s, kRate, n, 0.62f, Band::Low, 250, 0.7f, 0.002f, 0.02f, 0.3f);
    AddNoise(s, kRate, n, 0.74f, Band::Pass, 1700, 3.0f, 0.0008f, 0.01f, 0.6f);
    AddTone(s, kRate, 0.74f, 900, 900, 1, 0.0005f, 0.015f, 0.08f);
    AddNoise(s, kRate, n, 0.74f, Band::Low, 200, 0.7f, 0.002f, 0.025f, 0.35f);
    Drive(s, 2.5f);
    Normalize(s, 0.97f);
    return s;
}

std::vector<float> MachineGunShot() {
    NoiseSource n(404);
    auto s = Silence(0.4f);
    AddClick(s, n, 0.002f, 0.9f);
    AddNoise(s, kRate, n, 0, Band::High, 1400, 0.7f, 0.0005f, 0.014f, 0.85f);
    AddTone(s, kRate, 0, 180, 65, 0.04f, 0.001f, 0.05f, 1.0f);
    AddNoise(s, kRate, n, 0, Band::Pass, 800, 0.7f, 0.001f, 0.05f, 0.9f);
    for (float ring : {2350.0f, 3650.0f, 5150.0f}) AddTone(s, kRate, 0.002f, ring, ring, 1, 0.0005f, 0.03f, 0.05f);
    AddNoise(s, kRate, n, 0.005f, Band::Low, 600, 0.7f, 0.008f, 0.11f, 0.18f);
    AddEcho(s, 0.08f, 0.2f);
    Drive(s, 2.8f);
    Normalize(s, 0.95f);
    return s;
}

std::vector<float> WeaponChange() {
    NoiseSource n(505);
    auto s = Silence(0.38f);
    AddNoise(s, kRate, n, 0.01f, Band::Pass, 3400, 4.0f, 0.0004f, 0.005f, 1.2f);
    AddTone(s, kRate, 0.01f, 1900, 1900, 1, 0.0005f, 0.02f, 0.15f);
    AddNoise(s, kRate, n, 0.01f, Band::Low, 400, 0.7f, 0.001f, 0.01f, 0.3f);
    AddNoise(s, kRate, n, 0.17f, Band::Pass, 2300, 3.0f, 0.0004f, 0.006f, 1.3f);
    AddNoise(s, kRate, n, 0.17f, Band::Low, 250, 0.7f, 0.001f, 0.02f, 0.4f);
    AddTone(s, kRate, 0.17f, 1250, 1250, 1, 0.0005f, 0.025f, 0.12f);
    Drive(s, 1.3f);
    Normalize(s, 0.8f);
    return s;
}

// One footfall: the heel's thud and the grit under the sole.
std::vector<float> Footfall(uint32_t seed, float pitch) {
    NoiseSource n(seed);
    auto s = Silence(0.3f);
    AddNoise(s, kRate, n, 0, Band::Low, 180 * pitch, 0.7f, 0.003f, 0.035f, 1.4f);
    AddTone(s, kRate, 0, 75 * pitch, 55 * pitch, 0.03f, 0.002f, 0.04f, 0.5f);
    Biquad grit, grains;
    grit.BandPass(kRate, 2000 * pitch, 0.8f);
    grains.LowPass(kRate, 70, 0.7f);
    for (size_t i = size_t(0.008f * kRate); i < s.size(); ++i) {
        float t = float(i) / kRate - 0.008f;
        float crackle = std::fabs(grains.Run(n.Next())) * 12;
        s[i] += grit.Run(n.Next()) * crackle * DecayEnv(t, 0.01f, 0.06f) * 0.5f;
    }
    return s;
}

// Two steps a loop; the tails wrap round so the loop has no seam.
std::vector<float> Footsteps() {
    auto loop = Silence(0.7f);
    MixInto(loop, Footfall(606, 1.0f), 0, 1.0f, true);
    MixInto(loop, Footfall(607, 0.9f), loop.size() / 2, 0.85f, true);
    Normalize(loop, 0.7f);
    return loop;
}

const Formant kVowelA[3] = {{650, 90, 1.0f}, {1050, 110, 0.55f}, {2450, 160, 0.25f}};
const Formant kVowelO[3] = {{450, 80, 1.0f}, {800, 90, 0.5f}, {2500, 160, 0.15f}};
const Formant kVowelU[3] = {{330, 70, 1.0f}, {650, 90, 0.35f}, {2300, 160, 0.1f}};
const Formant kVowelE[3] = {{400, 70, 0.8f}, {2100, 120, 0.6f}, {2900, 180, 0.35f}};
const Formant kVowelUh[3] = {{640, 80, 1.0f}, {1190, 90, 0.6f}, {2390, 120, 0.3f}};

// A bigger throat than a person's: formants lowered by `scale`.
void Throat(Formant out[3], const Formant vowel[3], float scale) {
    for (int k = 0; k < 3; ++k) out[k] = {vowel[k].freq * scale, vowel[k].width * scale, vowel[k].gain};
}

VoiceShape MakeVoice(float seconds, float p0, float peak, float p1, float peakAt, const Formant* v0,
                     const Formant* v1, float throat, float rasp, float breath, uint32_t seed) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitchStart = p0;
    v.pitchPeak = peak;
    v.pitchEnd = p1;
    v.peakAt = peakAt;
    Throat(v.vowelStart, v0, throat);
    Throat(v.vowelEnd, v1, throat);
    v.rasp = rasp;
    v.breath = breath;
    v.vibratoHz = 6;
    v.vibratoDepth = 0.03f;
    v.attack = 0.03f;
    v.release = seconds * 0.35f;
    v.drive = 3;
    v.seed = seed;
    return v;
}

std::vector<float> MonsterDeath(int which) {
    VoiceShape v;
    switch (which) {
        case 0: v = MakeVoice(1.4f, 150, 190, 45, 0.12f, kVowelA, kVowelU, 0.8f, 0.7f, 0.25f, 701); break;
        case 1: v = MakeVoice(1.7f, 90, 110, 35, 0.1f, kVowelO, kVowelUh, 0.7f, 0.85f, 0.3f, 702); v.drive = 4; break;
        case 2:
            v = MakeVoice(1.1f, 260, 340, 80, 0.15f, kVowelE, kVowelA, 0.85f, 0.4f, 0.2f, 703);
            v.vibratoHz = 9;
            v.vibratoDepth = 0.06f;
            v.drive = 2.5f;
            break;
        default: v = MakeVoice(1.9f, 120, 130, 30, 0.08f, kVowelUh, kVowelU, 0.75f, 0.9f, 0.45f, 704); break;
    }
    auto s = RenderVoice(v, kRate);
    NoiseSource n(710 + which);
    if (which == 3) {
        // A wet gurgle as the last breath goes.
        Biquad wet;
        wet.LowPass(kRate, 450, 2.0f);
        for (size_t i = s.size() / 2; i < s.size(); ++i) {
            float t = float(i) / kRate;
            float bubbles = 0.5f + 0.5f * std::sin(2 * kPi * 11 * t);
            float fade = 1 - float(i) / float(s.size());
            s[i] += wet.Run(n.Next()) * bubbles * bubbles * fade * 0.8f;
        }
    }
    // The body hits the floor.
    float fall = v.seconds * 0.72f;
    AddNoise(s, kRate, n, fall, Band::Low, 160, 0.7f, 0.003f, 0.06f, 1.2f);
    AddTone(s, kRate, fall, 62, 40, 0.05f, 0.002f, 0.08f, 0.6f);
    Normalize(s, 0.9f);
    return s;
}

std::vector<float> PainGrunt() {
    VoiceShape v = MakeVoice(0.45f, 165, 175, 115, 0.2f, kVowelUh, kVowelUh, 1.0f, 0.15f, 0.2f, 801);
    v.vibratoDepth = 0;
    v.attack = 0.012f;
    v.release = 0.22f;
    v.drive = 2;
    auto s = RenderVoice(v, kRate);
    Normalize(s, 0.85f);
    return s;
}

// krik0-4 are low growls, krik5-9 short shrieks; each its own throat and contour.
std::vector<float> MonsterCry(int index) {
    NoiseSource r(900 + uint32_t(index) * 17);
    const Formant* vowels[4] = {kVowelA, kVowelO, kVowelE, kVowelUh};
    const Formant* v0 = vowels[r.NextBits() % 4];
    const Formant* v1 = vowels[r.NextBits() % 4];
    VoiceShape v;
    if (index < 5) {
        float p = r.Range(70, 110);
        v = MakeVoice(r.Range(0.7f, 1.1f), p, p * r.Range(1.1f, 1.35f), p * r.Range(0.7f, 0.9f), r.Range(0.2f, 0.5f),
                      v0, v1, r.Range(0.68f, 0.8f), r.Range(0.6f, 0.9f), 0.3f, 910 + uint32_t(index));
        v.drive = r.Range(3, 4);
        v.vibratoHz = r.Range(4, 7);
    } else {
        float p = r.Range(200, 320);
        v = MakeVoice(r.Range(0.4f, 0.7f), p, p * r.Range(1.2f, 1.4f), p * r.Range(0.6f, 0.8f), r.Range(0.15f, 0.35f),
                      v0, v1, r.Range(0.8f, 0.95f), r.Range(0.3f, 0.5f), 0.2f, 910 + uint32_t(index));
        v.drive = r.Range(2.5f, 3.5f);
        v.vibratoHz = r.Range(7, 10);
        v.vibratoDepth = 0.05f;
        v.release = v.seconds * 0.5f;
    }
    auto s = RenderVoice(v, kRate);
    Normalize(s, 0.85f);
    return s;
}

// A bright two-note bell for a pick-up.
std::vector<float> PickupChime() {
    auto s = Silence(1.1f);
    const struct { float start, freq, gain; } notes[3] = {{0, 1318.5f, 0.8f}, {0.07f, 1975.5f, 1.0f}, {0.14f, 2637.0f, 0.35f}};
    for (const auto& note : notes) {
        size_t first = size_t(note.start * kRate);
        for (size_t i = first; i < s.size(); ++i) {
            float t = float(i - first) / kRate;
            float index = 2.0f * std::exp(-t / 0.1f);
            float mod = std::sin(2 * kPi * note.freq * 1.4f * t) * index;
            s[i] += std::sin(2 * kPi * note.freq * t + mod) * DecayEnv(t, 0.002f, 0.3f) * note.gain;
        }
    }
    Normalize(s, 0.8f);
    return s;
}

std::vector<float> MenuClick() {
    NoiseSource n(1001);
    auto s = Silence(0.07f);
    AddNoise(s, kRate, n, 0, Band::Pass, 3000, 1.5f, 0.0002f, 0.002f, 0.6f);
    AddTone(s, kRate, 0, 1400, 900, 0.01f, 0.0003f, 0.012f, 0.7f);
    AddTone(s, kRate, 0, 180, 120, 0.01f, 0.0005f, 0.015f, 0.4f);
    Normalize(s, 0.8f);
    return s;
}

std::vector<float> MenuHover() {
    auto s = Silence(0.1f);
    AddTone(s, kRate, 0, 1750, 1800, 0.02f, 0.004f, 0.03f, 0.7f);
    AddTone(s, kRate, 0, 2620, 2700, 0.02f, 0.004f, 0.02f, 0.25f);
    Normalize(s, 0.45f);
    return s;
}

bool WriteSound(const BakeContext& ctx, const char* name, std::vector<float> samples, bool loops = false) {
    // A one-shot ends on a short fade so that no tail is cut off with a click.
    if (!loops) {
        size_t fade = std::min(samples.size(), size_t(0.01f * kRate));
        for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
    }
    return WriteFileBytes(ctx.gameDir + "/base/sound/" + name, EncodeMonoWav16(samples, kRate));
}
}  // namespace

static bool BakeSounds(const BakeContext& ctx) {
    bool ok = WriteSound(ctx, "steps.wav", Footsteps(), true);
    ok = WriteSound(ctx, "gun1.wav", PistolShot()) && ok;
    ok = WriteSound(ctx, "gun2.wav", SubmachineGunShot()) && ok;
    ok = WriteSound(ctx, "gun3.wav", ShotgunShot()) && ok;
    ok = WriteSound(ctx, "gun4.wav", MachineGunShot()) && ok;
    ok = WriteSound(ctx, "change.wav", WeaponChange()) && ok;
    for (int i = 0; i < 4; ++i)
        ok = WriteSound(ctx, ("mon" + std::to_string(i + 1) + ".wav").c_str(), MonsterDeath(i)) && ok;
    ok = WriteSound(ctx, "pain.wav", PainGrunt()) && ok;
    for (int i = 0; i < 10; ++i)
        ok = WriteSound(ctx, ("krik" + std::to_string(i) + ".wav").c_str(), MonsterCry(i)) && ok;
    ok = WriteSound(ctx, "object2.wav", PickupChime()) && ok;
    ok = WriteSound(ctx, "menu1.wav", MenuClick()) && ok;
    ok = WriteSound(ctx, "menu2.wav", MenuHover()) && ok;
    return ok;
}
BAKE_WRITER("sounds", 40, BakeSounds);
