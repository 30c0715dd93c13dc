#pragma once
// A small synthesis kit for the baked sounds and music: noise, oscillators, filters, voices,
// and the WAV writer. Everything is deterministic: noise comes from seeded generators.
#include <cstdint>
#include <string>
#include <vector>

const float kPi = 3.14159265358979f;

// White noise in -1..1 from a seeded xorshift generator.
struct NoiseSource {
    uint32_t state;
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t NextBits();
    float Next();                                  // -1..1
    float Range(float lo, float hi);               // uniform in lo..hi
};

// Decaying filter states would otherwise sink into denormal numbers, which are very slow to
// compute with: adding and taking away a small normal number rounds them to zero.
inline float FlushTiny(float x) {
    return (x + 1e-18f) - 1e-18f;
}

// Second-order filter section; the coefficient setters keep the state, so a sweep stays smooth.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
    void LowPass(float rate, float freq, float q);
    void HighPass(float rate, float freq, float q);
    void BandPass(float rate, float freq, float q);  // unity gain at the centre
    float Run(float x) {
        float y = b0 * x + z1;
        z1 = FlushTiny(b1 * x - a1 * y + z2);
        z2 = FlushTiny(b2 * x - a2 * y);
        return y;
    }
};

// Band-limited sawtooth (polynomial corrections at the wrap), phase in cycles.
struct SawOsc {
    float phase = 0;
    float Run(float freq, float rate);
};

// A throat: a buzzing source with jitter and a subharmonic rasp, shaped by three formants.
struct Formant {
    float freq, width, gain;  // centre Hz, bandwidth Hz, level
};
struct VoiceShape {
    float seconds;
    float pitchStart, pitchPeak, pitchEnd;  // Hz at 0, at peakAt and at the end
    float peakAt;                           // fraction of the length
    Formant vowelStart[3], vowelEnd[3];     // glided from start to end
    float rasp;                             // 0..1: subharmonic roughness of a growl
    float breath;                           // 0..1: noise mixed into the source
    float vibratoHz, vibratoDepth;          // depth as a fraction of the pitch
    float attack, release;                  // seconds
    float drive;                            // soft-clip drive, 1 = none
    uint32_t seed;
};
std::vector<float> RenderVoice(const VoiceShape& v, float rate);

enum class Band { None, Low, High, Pass };
// Filtered noise under a decay envelope, starting `start` seconds in.
void AddNoise(std::vector<float>& out, int rate, NoiseSource& noise, float start, Band band, float freq, float q,
              float attack, float decay, float gain);
// A sine whose pitch glides exponentially from f0 to f1 (time constant `glide`) under a decay envelope.
void AddTone(std::vector<float>& out, int rate, float start, float f0, float f1, float glide, float attack,
             float decay, float gain);

// Exponential decay envelope with a short linear attack.
float DecayEnv(float t, float attack, float decay);
float SoftClip(float x);
// Scales the samples so the largest magnitude becomes `peak`.
void Normalize(std::vector<float>& samples, float peak);
// Adds `src` into `dst` starting at `offset` samples, times `gain`; wraps around the end when
// `wrap` is set (for loops), else drops what falls past the end.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t offset, float gain, bool wrap);

// Mono 16-bit PCM WAV file bytes.
std::vector<uint8_t> EncodeMonoWav16(const std::vector<float>& samples, int rate);
