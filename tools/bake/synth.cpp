#include "tools/bake/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/bake.h"

uint32_t NoiseSource::NextBits() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float NoiseSource::Next() {
    return float(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float NoiseSource::Range(float lo, float hi) {
    return lo + (hi - lo) * float(NextBits() >> 8) * (1.0f / 16777216.0f);
}

// Coefficients from the usual bilinear-transform filters, normalised by a0.
static void SetBiquad(Biquad& f, float b0, float b1, float b2, float a0, float a1, float a2) {
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}

static float ClampFreq(float rate, float freq) {
    return std::min(std::max(freq, 10.0f), 0.45f * rate);
}

void Biquad::LowPass(float rate, float freq, float q) {
    float w = 2 * kPi * ClampFreq(rate, freq) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    SetBiquad(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float rate, float freq, float q) {
    float w = 2 * kPi * ClampFreq(rate, freq) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    SetBiquad(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(float rate, float freq, float q) {
    float w = 2 * kPi * ClampFreq(rate, freq) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    SetBiquad(*this, alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Smooths the step of a sawtooth over one sample on each side of the wrap.
static float StepCorrection(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float SawOsc::Run(float freq, float rate) {
    float dt = std::min(freq / rate, 0.5f);
    float y = 2 * phase - 1 - StepCorrection(phase, dt);
    phase += dt;
    if (phase >= 1) phase -= 1;
    return y;
}

float DecayEnv(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float SoftClip(float x) {
    return std::tanh(x);
}

void Normalize(std::vector<float>& samples, float peak) {
    float most = 0;
    for (float s : samples) most = std::max(most, std::fabs(s));
    if (most <= 0) return;
    float scale = peak / most;
    for (float& s : samples) s *= scale;
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t offset, float gain, bool wrap) {
    if (dst.empty()) return;
    for (size_t i = 0; i < src.size(); ++i) {
        size_t at = offset + i;
        if (at >= dst.size()) {
            if (!wrap) break;
            at %= dst.size();
        }
        dst[at] += src[i] * gain;
    }
}

void AddNoise(std::vector<float>& out, int rate, NoiseSource& noise, float start, Band band, float freq, float q,
              float attack, float decay, float gain) {
    Biquad filter;
    if (band == Band::Low) filter.LowPass(float(rate), freq, q);
    if (band == Band::High) filter.HighPass(float(rate), freq, q);
    if (band == Band::Pass) filter.BandPass(float(rate), freq, q);
    size_t first = size_t(start * float(rate));
    for (size_t i = first; i < out.size(); ++i) {
        float t = float(i - first) / float(rate);
        float env = DecayEnv(t, attack, decay);
        if (t > attack && env < 1e-4f) break;
        out[i] += filter.Run(noise.Next()) * env * gain;
    }
}

void AddTone(std::vector<float>& out, int rate, float start, float f0, float f1, float glide, float attack,
             float decay, float gain) {
    size_t first = size_t(start * float(rate));
    float phase = 0;
    for (size_t i = first; i < out.size(); ++i) {
        float t = float(i - first) / float(rate);
        float env = DecayEnv(t, attack, decay);
        if (t > attack && env < 1e-4f) break;
        phase += (f1 + (f0 - f1) * std::exp(-t / glide)) / float(rate);
        out[i] += std::sin(2 * kPi * phase) * env * gain;
    }
}

static float Lerp(float a, float b, float u) {
    return a + (b - a) * u;
}

std::vector<float> RenderVoice(const VoiceShape& v, float rate) {
    size_t n = size_t(v.seconds * rate);
    std::vector<float> out(n);
    NoiseSource noise(v.seed);
    SawOsc saw;
    Biquad formants[3], jitterSmooth, flutterSmooth;
    jitterSmooth.LowPass(rate, 20, 0.7f);
    flutterSmooth.LowPass(rate, 45, 0.7f);
    float subPhase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / rate, u = float(i) / float(n);
        if (i % 32 == 0)
            for (int k = 0; k < 3; ++k) {
                float f = Lerp(v.vowelStart[k].freq, v.vowelEnd[k].freq, u);
                float w = Lerp(v.vowelStart[k].width, v.vowelEnd[k].width, u);
                formants[k].BandPass(rate, f, f / w);
            }
        float pitch = u < v.peakAt ? Lerp(v.pitchStart, v.pitchPeak, u / v.peakAt)
                                   : Lerp(v.pitchPeak, v.pitchEnd, (u - v.peakAt) / (1 - v.peakAt));
        pitch *= 1 + v.vibratoDepth * std::sin(2 * kPi * v.vibratoHz * t);
        pitch *= 1 + 0.6f * jitterSmooth.Run(noise.Next() * 0.1f);
        float buzz = saw.Run(pitch, rate);
        // Period doubling and a fast random flutter make the roughness of a growl.
        subPhase += pitch * 0.5f / rate;
        if (subPhase >= 1) subPhase -= 1;
        float sub = subPhase < 0.5f ? 1.0f : -1.0f;
        float flutter = 1 + 4 * flutterSmooth.Run(noise.Next());
        buzz *= (1 - v.rasp) + v.rasp * (0.6f + 0.4f * sub) * flutter;
        float source = buzz * (1 - v.breath) + noise.Next() * v.breath * 1.5f;
        float voiced = 0;
        for (int k = 0; k < 3; ++k) voiced += formants[k].Run(source) * Lerp(v.vowelStart[k].gain, v.vowelEnd[k].gain, u);
        float env = std::min(1.0f, t / v.attack) * std::min(1.0f, (v.seconds - t) / v.release);
        out[i] = SoftClip(voiced * env * v.drive) / SoftClip(v.drive);
    }
    return out;
}

std::vector<uint8_t> EncodeMonoWav16(const std::vector<float>& samples, int rate) {
    ByteWriter w;
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    w.Raw("RIFF", 4);
    w.U32(36 + dataBytes);
    w.Raw("WAVE", 4);
    w.Raw("fmt ", 4);
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(uint32_t(rate));
    w.U32(uint32_t(rate) * 2);
    w.U16(2);
    w.U16(16);
    w.Raw("data", 4);
    w.U32(dataBytes);
    size_t at = w.Size();
    w.bytes.resize(at + dataBytes);
    for (float s : samples) {
        int v = int(std::lround(std::min(1.0f, std::max(-1.0f, s)) * 32767.0f));
        w.bytes[at++] = uint8_t(v & 0xFF);
        w.bytes[at++] = uint8_t((v >> 8) & 0xFF);
    }
    return w.bytes;
}
