// base/monologs/1.wav .. 9.wav: the mission texts of content/monologs spoken by espeak-ng, then
// made to sound like a field radio: a narrow band, a little grit and hiss, a squelch at each end.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "tools/bake/bake.h"
#include "tools/bake/synth.h"

extern char** environ;

namespace {
// Starts espeak-ng directly (no shell) on one text, writing a WAV file; 0 when it cannot start.
pid_t StartSpeaking(const std::string& textFile, const std::string& wavFile) {
    const char* argv[] = {"espeak-ng", "-v", "en-us+m3", "-s", "140", "-p", "32", "-g", "6",
                          "-w", wavFile.c_str(), "-f", textFile.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
    return pid;
}

bool FinishedWell(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The speech as floats from espeak-ng's 16-bit mono file; false unless it is exactly that.
bool ReadSpeech(const std::string& path, std::vector<float>& samples, int& rate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(&b[0], "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return false;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le32(b, at + 4);
        size_t body = at + 8, avail = b.size() - body;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            uint32_t channels = b[body + 2] | b[body + 3] << 8, bits = b[body + 14] | b[body + 15] << 8;
            rate = int(Le32(b, body + 4));
            haveFormat = channels == 1 && bits == 16 && rate > 0;
        } else if (std::memcmp(&b[at], "data", 4) == 0 && haveFormat) {
            size_t n = std::min<size_t>(size, avail) / 2;
            samples.resize(n);
            for (size_t i = 0; i < n; ++i)
                samples[i] = float(int16_t(b[body + 2 * i] | b[body + 2 * i + 1] << 8)) / 32768.0f;
            return n > 0;
        }
        if (size > avail) break;
        at = body + size + (size & 1);
    }
    return false;
}

void AddSquelch(std::vector<float>& out, size_t at, int rate, uint32_t seed) {
    NoiseSource n(seed);
    Biquad band;
    band.BandPass(float(rate), 1800, 0.8f);
    for (size_t i = 0; i < size_t(0.07f * rate) && at + i < out.size(); ++i) {
        float t = float(i) / float(rate);
        out[at + i] += band.Run(n.Next()) * DecayEnv(t, 0.002f, 0.025f) * 0.6f;
    }
}

std::vector<float> Radio(const std::vector<float>& speech, int rate, uint32_t seed) {
    const size_t lead = size_t(0.3f * rate), tail = size_t(0.35f * rate);
    std::vector<float> out(lead + speech.size() + tail, 0.0f);
    Biquad lowCut, highCut, lowCut2, highCut2, hissBand;
    lowCut.HighPass(float(rate), 300, 0.7f);
    lowCut2.HighPass(float(rate), 300, 0.7f);
    highCut.LowPass(float(rate), 3300, 0.7f);
    highCut2.LowPass(float(rate), 3300, 0.7f);
    hissBand.HighPass(float(rate), 2500, 0.7f);
    NoiseSource hiss(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        float x = i >= lead && i - lead < speech.size() ? speech[i - lead] : 0.0f;
        x = highCut2.Run(highCut.Run(lowCut2.Run(lowCut.Run(x))));
        float carrier = i > lead / 2 && i < out.size() - tail / 2 ? 1.0f : 0.0f;  // the channel is open
        out[i] = SoftClip(x * 2.2f) * 0.8f + hissBand.Run(hiss.Next()) * 0.012f * carrier;
    }
    AddSquelch(out, lead / 2, rate, seed + 1);
    AddSquelch(out, out.size() - tail / 2, rate, seed + 2);
    Normalize(out, 0.85f);
    return out;
}
}  // namespace

static bool BakeMonologs(const BakeContext& ctx) {
    char scratch[] = "/tmp/morvalen-bake-XXXXXX";
    if (!mkdtemp(scratch)) return false;
    // All nine voices speak at once; each writes its own file.
    std::string raw[10];
    pid_t speakers[10] = {};
    for (int mission = 1; mission <= 9; ++mission) {
        std::string n = std::to_string(mission);
        raw[mission] = std::string(scratch) + "/" + n + ".wav";
        speakers[mission] = StartSpeaking(ctx.contentDir + "/monologs/" + n + ".txt", raw[mission]);
    }
    // Then each voice is made a radio transmission on a thread of its own.
    bool written[10] = {};
    std::vector<std::thread> workers;
    for (int mission = 1; mission <= 9; ++mission) {
        workers.emplace_back([&, mission] {
            std::vector<float> speech;
            int rate = 0;
            if (FinishedWell(speakers[mission]) && ReadSpeech(raw[mission], speech, rate)) {
                auto radio = Radio(speech, rate, 1200 + uint32_t(mission));
                std::string out = ctx.gameDir + "/base/monologs/" + std::to_string(mission) + ".wav";
                written[mission] = WriteFileBytes(out, EncodeMonoWav16(radio, rate));
            }
            std::remove(raw[mission].c_str());
        });
    }
    for (std::thread& w : workers) w.join();
    bool ok = true;
    for (int mission = 1; mission <= 9; ++mission) {
        if (!written[mission]) std::fprintf(stderr, "bake: no monologue for mission %d\n", mission);
        ok = ok && written[mission];
    }
    rmdir(scratch);
    return ok;
}
BAKE_WRITER("monologs", 42, BakeMonologs);
