#include "tests/support/audio_fixture.h"

#include <AL/alc.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "audio/sound_source.h"

static ALCdevice* s_device = nullptr;
static ALCcontext* s_context = nullptr;

void AlTest::SetUpTestSuite() {
    if (s_context) return;
    setenv("ALSOFT_DRIVERS", "null", 0);
    s_device = alcOpenDevice(nullptr);
    ASSERT_NE(s_device, nullptr);
    s_context = alcCreateContext(s_device, nullptr);
    ASSERT_NE(s_context, nullptr);
    alcMakeContextCurrent(s_context);
    alDistanceModel(AL_INVERSE_DISTANCE);
}

void AlTest::TearDownTestSuite() {
    alcMakeContextCurrent(nullptr);
    if (s_context) alcDestroyContext(s_context);
    if (s_device) alcCloseDevice(s_device);
    s_context = nullptr;
    s_device = nullptr;
}

void AlTest::SetUp() {
    ASSERT_NE(s_context, nullptr);
    char templ[] = "/tmp/morvalen-audio-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previousDir_ = cwd;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    g_soundBufferCache.clear();
    alGetError();
}

void AlTest::TearDown() {
    if (!previousDir_.empty()) {
        EXPECT_EQ(chdir(previousDir_.c_str()), 0);
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

static float ToneSample(int channel, int rate, int frame) {
    return 0.5f * std::sin(2 * 3.14159265f * (220.0f * float(channel + 1)) * float(frame) / float(rate));
}

static void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

bool WriteTestWav(const std::string& path, int channels, int bits, int rate, int frames) {
    std::string data;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            float v = ToneSample(c, rate, f);
            if (bits == 8) {
                PutLe(data, uint32_t(128 + int(v * 127)), 1);
            } else {
                PutLe(data, uint32_t(int(v * 32767)), 2);
            }
        }
    std::string file = "RIFF";
    PutLe(file, uint32_t(36 + data.size()), 4);
    file += "WAVEfmt ";
    PutLe(file, 16, 4);
    PutLe(file, 1, 2);
    PutLe(file, uint32_t(channels), 2);
    PutLe(file, uint32_t(rate), 4);
    PutLe(file, uint32_t(rate * channels * bits / 8), 4);
    PutLe(file, uint32_t(channels * bits / 8), 2);
    PutLe(file, uint32_t(bits), 2);
    file += "data";
    PutLe(file, uint32_t(data.size()), 4);
    return WriteTestBytes(path, file + data);
}

bool WriteTestBytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

static void WritePages(ogg_stream_state& os, FILE* f, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        std::fwrite(page.header, 1, size_t(page.header_len), f);
        std::fwrite(page.body, 1, size_t(page.body_len), f);
    }
}

bool WriteTestOgg(const std::string& path, int channels, int rate, int frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    ogg_packet h[3];
    vorbis_analysis_headerout(&vd, &vc, &h[0], &h[1], &h[2]);
    for (ogg_packet& p : h) ogg_stream_packetin(&os, &p);
    WritePages(os, f, true);
    for (int done = 0; done <= frames;) {
        int n = std::min(1024, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < n; ++i) buf[c][i] = ToneSample(c, rate, done + i);
        }
        vorbis_analysis_wrote(&vd, n);  // 0 marks the end
        ogg_packet p;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &p)) {
                ogg_stream_packetin(&os, &p);
                WritePages(os, f, false);
            }
        }
        if (n == 0) break;
        done += n;
    }
    WritePages(os, f, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

ALint BufferInt(ALuint buffer, ALenum param) {
    ALint v = -1;
    alGetBufferi(buffer, param, &v);
    return v;
}

ALint SourceInt(ALuint source, ALenum param) {
    ALint v = -1;
    alGetSourcei(source, param, &v);
    return v;
}

bool SourcePlaying(ALuint source) { return SourceInt(source, AL_SOURCE_STATE) == AL_PLAYING; }

float SourceFloat(ALuint source, ALenum param) {
    ALfloat v = -1;
    alGetSourcef(source, param, &v);
    return v;
}
