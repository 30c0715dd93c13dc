// base/music/menu.ogg: a dark 16-bar loop in D minor at 100 beats a minute (38.4 s, stereo 44.1 kHz):
// pads, bass, drums, a distant bell and, in the second half, an arpeggio. Every note's tail and every
// effect wraps round the loop, so the last sample leads into the first without a seam.
#include <algorithm>
#include <cmath>
#include <thread>

#include "tools/bake/bake.h"
#include "tools/bake/ogg_writer.h"
#include "tools/bake/synth.h"

namespace {
const int kRate = 44100;
const size_t kStep = 6615;  // a sixteenth note at 100 bpm, in frames
const int kStepsPerBar = 16;
const int kBars = 16;
const size_t kFrames = kStep * kStepsPerBar * kBars;  // 1693440: not a multiple of 65536
const float kLoopSeconds = float(kFrames) / kRate;

struct Stereo {
    std::vector<float> left, right;
    Stereo() : left(kFrames, 0.0f), right(kFrames, 0.0f) {}
};

float MidiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

size_t StepFrame(int bar, int step) {
    return kStep * size_t(bar * kStepsPerBar + step);
}

// Equal-power placement; pan -1 is hard left.
void MixPanned(Stereo& out, const std::vector<float>& src, size_t at, float gain, float pan) {
    float angle = (pan + 1) * kPi / 4;
    MixInto(out.left, src, at, gain * std::cos(angle), true);
    MixInto(out.right, src, at, gain * std::sin(angle), true);
}

// Chords, two bars each: i, VI, iv, V, i, VI, the flat II, V.
struct Chord {
    float bass;
    float pad[4];
};
const Chord kChords[8] = {
    {38, {50, 53, 57, 62}}, {34, {50, 53, 58, 62}}, {31, {50, 55, 58, 62}}, {33, {49, 52, 57, 61}},
    {38, {50, 53, 57, 62}}, {34, {50, 53, 58, 62}}, {39, {51, 55, 58, 63}}, {33, {49, 52, 57, 61}},
};

const Chord& ChordAtBar(int bar) {
    return kChords[bar / 2];
}

// The filter of the pads breathes twice a loop.
float PadCutoff(size_t frame) {
    float t = float(frame % kFrames) / kRate;
    return 650 + 550 * (0.5f + 0.5f * std::sin(2 * kPi * 2 * t / kLoopSeconds));
}

// Each chord note is a pair of detuned saws through a low-pass; the notes are spread across the field.
void AddPads(Stereo& out, Stereo& send) {
    const float hold = 2 * kStepsPerBar * float(kStep) / kRate, seconds = hold + 1.4f;
    std::vector<float> note(size_t(seconds * kRate));
    for (int c = 0; c < 8; ++c) {
        size_t start = StepFrame(c * 2, 0);
        for (int k = 0; k < 4; ++k) {
            float low = MidiHz(kChords[c].pad[k] - 0.07f), high = MidiHz(kChords[c].pad[k] + 0.07f);
            SawOsc saw1, saw2;
            saw2.phase = 0.37f * float(k + 1);
            Biquad lp;
            for (size_t i = 0; i < note.size(); ++i) {
                if (i % 64 == 0) lp.LowPass(kRate, PadCutoff(start + i), 0.9f);
                float t = float(i) / kRate;
                float env = t < hold ? std::min(1.0f, t / 0.9f) : std::exp(-(t - hold) / 0.45f);
                note[i] = lp.Run(saw1.Run(low, kRate) + saw2.Run(high, kRate)) * env;
            }
            float pan = (float(k) - 1.5f) * 0.45f * (c % 2 == 0 ? 1 : -1);
            MixPanned(out, note, start, 0.1f, pan);
            MixPanned(send, note, start, 0.06f, pan);
        }
    }
}

std::vector<float> BassNote(float hz, float seconds, float bright) {
    std::vector<float> s(size_t(seconds * kRate));
    SawOsc saw;
    Biquad lp;
    float subPhase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        if (i % 16 == 0) lp.LowPass(kRate, 110 + bright * std::exp(-t / 0.09f), 1.3f);
        subPhase += hz * 0.5f / kRate;
        float sub = std::sin(2 * kPi * subPhase);
        float env = std::min(1.0f, t / 0.003f) * (0.7f + 0.3f * std::exp(-t / 0.1f)) *
                    std::min(1.0f, (seconds - t) / 0.03f);
        s[i] = (lp.Run(saw.Run(hz, kRate)) + 0.5f * sub) * env;
    }
    return s;
}

void AddBass(Stereo& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        float root = ChordAtBar(bar).bass;
        if (bar < 4) {
            // The opening bars hold long, dark notes.
            MixPanned(out, BassNote(MidiHz(root), 2.3f, 250), StepFrame(bar, 0), 0.35f, 0);
            continue;
        }
        static const int gate[8] = {1, 0, 1, 1, 0, 1, 1, 0};
        for (int e = 0; e < 8; ++e) {
            if (!gate[e]) continue;
            float note = root + (e == 6 && bar % 2 == 1 ? 12 : 0);
            MixPanned(out, BassNote(MidiHz(note), 0.26f, 900), StepFrame(bar, e * 2), 0.4f, 0);
        }
    }
}

std::vector<float> Kick() {
    NoiseSource n(31);
    std::vector<float> s(size_t(0.6f * kRate));
    AddTone(s, kRate, 0, 130, 45, 0.035f, 0.0005f, 0.32f, 1.0f);
    AddNoise(s, kRate, n, 0, Band::High, 3000, 0.7f, 0.0002f, 0.003f, 0.3f);  // the beater
    return s;
}

std::vector<float> Snare() {
    NoiseSource n(32);
    std::vector<float> s(size_t(0.5f * kRate));
    AddTone(s, kRate, 0, 185, 170, 0.02f, 0.0005f, 0.07f, 0.5f);
    AddNoise(s, kRate, n, 0, Band::Pass, 2000, 0.6f, 0.0005f, 0.16f, 1.4f);
    AddNoise(s, kRate, n, 0, Band::High, 5000, 0.7f, 0.0005f, 0.08f, 0.3f);  // the wires
    return s;
}

std::vector<float> HiHat(float decay, uint32_t seed) {
    NoiseSource n(seed);
    std::vector<float> s(size_t((decay * 7 + 0.01f) * kRate));
    Biquad hp, ring;
    hp.HighPass(kRate, 7500, 0.7f);
    ring.BandPass(kRate, 10500, 2.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float x = n.Next();
        s[i] = (hp.Run(x) + ring.Run(x) * 0.6f) * DecayEnv(t, 0.0005f, decay);
    }
    return s;
}

// A low cinematic hit at the top of each four-bar phrase.
std::vector<float> Boom() {
    NoiseSource n(34);
    std::vector<float> s(size_t(3.0f * kRate));
    AddTone(s, kRate, 0, 55, 38, 0.3f, 0.004f, 1.1f, 1.0f);
    AddNoise(s, kRate, n, 0, Band::Low, 300, 0.7f, 0.002f, 0.5f, 0.6f);
    return s;
}

void AddDrums(Stereo& out, Stereo& send) {
    auto kick = Kick(), snare = Snare(), boom = Boom();
    auto closedHat = HiHat(0.025f, 35), openHat = HiHat(0.18f, 36);
    for (int bar = 0; bar < kBars; ++bar) {
        if (bar % 4 == 0) {
            MixPanned(out, boom, StepFrame(bar, 0), 0.55f, 0);
            MixPanned(send, boom, StepFrame(bar, 0), 0.25f, 0);
        }
        bool full = bar >= 4;
        for (int step = 0; step < kStepsPerBar; ++step) {
            size_t at = StepFrame(bar, step);
            if (!full) {
                if (step % 4 == 2) MixPanned(out, closedHat, at, 0.12f, 0.3f);
                continue;
            }
            bool fill = bar == kBars - 1 && step >= 12;
            if (step == 0 || step == 6 || (step == 10 && !fill)) MixPanned(out, kick, at, 0.85f, 0);
            if (step == 4 || step == 12 || fill) {
                float gain = fill ? 0.3f + 0.08f * float(step - 12) : 0.5f;
                MixPanned(out, snare, at, gain, -0.05f);
                MixPanned(send, snare, at, gain * 0.6f, 0);
            } else if (step == 15 && bar % 2 == 0) {
                MixPanned(out, snare, at, 0.12f, -0.05f);  // a ghost note
            }
            if (step == 14 && bar % 4 == 3)
                MixPanned(out, openHat, at, 0.1f, 0.3f);
            else if (step % 2 == 0)
                MixPanned(out, closedHat, at, step % 4 == 2 ? 0.2f : 0.13f, 0.3f);
        }
    }
}

// An inharmonic bell far away: it opens each half of the loop.
void AddBell(Stereo& send, Stereo& out) {
    std::vector<float> s(size_t(4.0f * kRate));
    float hz = MidiHz(74);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float mod = std::sin(2 * kPi * hz * 2.76f * t) * 1.5f * std::exp(-t / 0.8f);
        s[i] = std::sin(2 * kPi * hz * t + mod) * DecayEnv(t, 0.003f, 1.3f);
    }
    for (int bar : {0, 8}) {
        MixPanned(out, s, StepFrame(bar, 0), 0.05f, -0.4f);
        MixPanned(send, s, StepFrame(bar, 0), 0.12f, -0.4f);
    }
}

std::vector<float> Pluck(float hz) {
    std::vector<float> s(size_t(0.3f * kRate));
    SawOsc saw;
    Biquad lp;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        if (i % 16 == 0) lp.LowPass(kRate, 400 + 2600 * std::exp(-t / 0.06f), 1.1f);
        s[i] = lp.Run(saw.Run(hz, kRate)) * DecayEnv(t, 0.002f, 0.12f);
    }
    return s;
}

// Sixteenth-note arpeggios over the chords in bars 9 to 16, on a slow swing from side to side.
void AddArpeggio(Stereo& dry, Stereo& send) {
    static const int order[8] = {0, 1, 2, 3, 2, 1, 3, 1};
    for (int bar = 8; bar < kBars; ++bar) {
        const Chord& chord = ChordAtBar(bar);
        for (int step = 0; step < kStepsPerBar; ++step) {
            float hz = MidiHz(chord.pad[order[step % 8]] + 12);
            float pan = 0.5f * std::sin(2 * kPi * float(bar * kStepsPerBar + step) / 32);
            float accent = step % 4 == 0 ? 1.0f : 0.7f;
            auto note = Pluck(hz);
            MixPanned(dry, note, StepFrame(bar, step), 0.09f * accent, pan);
            MixPanned(send, note, StepFrame(bar, step), 0.05f * accent, pan);
        }
    }
}

// A low drone and a wind of filtered noise under everything. The drone's pitch is chosen to
// complete whole cycles in one loop; the wind's noise is one loop long and filtered circularly.
void AddBed(Stereo& out) {
    float droneHz = std::round(MidiHz(26) * kLoopSeconds) / kLoopSeconds;
    NoiseSource n(37);
    std::vector<float> windL(kFrames), windR(kFrames);
    for (size_t i = 0; i < kFrames; ++i) {
        windL[i] = n.Next();
        windR[i] = n.Next();
    }
    Biquad bandL, bandR;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < kFrames; ++i) {
            float t = float(i) / kRate;
            if (i % 64 == 0) {
                float f = 500 + 300 * std::sin(2 * kPi * 3 * t / kLoopSeconds);
                bandL.BandPass(kRate, f, 3.0f);
                bandR.BandPass(kRate, f * 1.2f, 3.0f);
            }
            float l = bandL.Run(windL[i]), r = bandR.Run(windR[i]);
            if (pass == 0) continue;
            float swell = 0.75f + 0.25f * std::sin(2 * kPi * 2 * t / kLoopSeconds);
            float drone = float(std::sin(2 * 3.141592653589793 * droneHz * double(i) / kRate)) * 0.09f * swell;
            out.left[i] += drone + l * 0.05f;
            out.right[i] += drone + r * 0.05f;
        }
    }
}

// A plain room reverb: parallel feedback combs with a damped loop, then allpass diffusers in
// series. Each filter runs over the loop twice and keeps the second pass, so its tail wraps round.
std::vector<float> Reverb(const std::vector<float>& in, size_t spread) {
    const size_t n = in.size();
    std::vector<float> out(n, 0.0f);
    for (size_t length : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u}) {
        std::vector<float> line(length + spread, 0.0f);
        size_t at = 0;
        float damped = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < n; ++i) {
                float delayed = line[at];
                damped = delayed * 0.7f + damped * 0.3f;
                line[at] = in[i] + damped * 0.86f;
                if (++at == line.size()) at = 0;
                if (pass == 1) out[i] += delayed;
            }
        }
    }
    for (size_t length : {556u, 441u, 341u}) {
        std::vector<float> line(length + spread, 0.0f), diffused(n);
        size_t at = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < n; ++i) {
                float delayed = line[at];
                line[at] = out[i] + delayed * 0.5f;
                if (++at == line.size()) at = 0;
                diffused[i] = delayed - out[i];
            }
        }
        out.swap(diffused);
    }
    return out;
}

// A dotted-eighth echo that bounces between the sides, circular like the reverb.
void PingPong(Stereo& signal, size_t delay, float feedback) {
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    Stereo wet;
    size_t at = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < kFrames; ++i) {
            float outL = lineL[at], outR = lineR[at];
            lineL[at] = signal.left[i] + outR * feedback;
            lineR[at] = outL * feedback;
            at = (at + 1) % delay;
            wet.left[i] = outL;
            wet.right[i] = outR;
        }
    }
    for (size_t i = 0; i < kFrames; ++i) {
        signal.left[i] += wet.left[i] * 0.5f;
        signal.right[i] += wet.right[i] * 0.5f;
    }
}
}  // namespace

// One group of layers rendered on a thread of its own: its dry sound and its reverb send.
struct Layer {
    Stereo dry, send;
};

static bool BakeMusic(const BakeContext& ctx) {
    Layer pads, rhythm, bed, lead;
    std::vector<std::thread> workers;
    workers.emplace_back([&] { AddPads(pads.dry, pads.send); });
    workers.emplace_back([&] {
        AddBass(rhythm.dry);
        AddDrums(rhythm.dry, rhythm.send);
    });
    workers.emplace_back([&] { AddBed(bed.dry); });
    workers.emplace_back([&] {
        AddBell(lead.send, lead.dry);
        Stereo arp;
        AddArpeggio(arp, lead.send);
        PingPong(arp, kStep * 3, 0.4f);
        for (size_t i = 0; i < kFrames; ++i) {
            lead.dry.left[i] += arp.left[i];
            lead.dry.right[i] += arp.right[i];
        }
    });
    for (std::thread& w : workers) w.join();
    Stereo mix, send;
    for (const Layer* layer : {&pads, &rhythm, &bed, &lead}) {
        for (size_t i = 0; i < kFrames; ++i) {
            mix.left[i] += layer->dry.left[i];
            mix.right[i] += layer->dry.right[i];
            send.left[i] += layer->send.left[i];
            send.right[i] += layer->send.right[i];
        }
    }
    std::vector<float> wetL, wetR;
    std::thread reverbThread([&] { wetL = Reverb(send.left, 0); });
    wetR = Reverb(send.right, 23);
    reverbThread.join();
    // A gentle limiter, then the level set by the loudest sample.
    float peak = 0;
    for (size_t i = 0; i < kFrames; ++i) {
        mix.left[i] = SoftClip((mix.left[i] + wetL[i] * 0.3f) * 0.45f);
        mix.right[i] = SoftClip((mix.right[i] + wetR[i] * 0.3f) * 0.45f);
        peak = std::max(peak, std::max(std::fabs(mix.left[i]), std::fabs(mix.right[i])));
    }
    float scale = peak > 0 ? 0.89f / peak : 1.0f;
    for (size_t i = 0; i < kFrames; ++i) {
        mix.left[i] *= scale;
        mix.right[i] *= scale;
    }
    std::vector<uint8_t> ogg = EncodeOggVorbisStereo(mix.left, mix.right, kRate, 0.4f, 0x4D454E55);
    return !ogg.empty() && WriteFileBytes(ctx.gameDir + "/base/music/menu.ogg", ogg);
}
BAKE_WRITER("music", 41, BakeMusic);
