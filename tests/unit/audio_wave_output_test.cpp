// What actually reaches the output: the menu music rendered through OpenAL Soft's wave writer.
// OpenAL Soft reads its configuration once a process, so the rendering runs in a child process
// of its own (a gtest death test in its re-executing style) and this process checks the file.
#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "audio/menu_music.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"

namespace {
const char* const kDirVariable = "MORVALEN_WAVE_TEST_DIR";

// Menu frames of 10 ms for `seconds` of real time, as the front end would run them.
void RunMenuFramesFor(float seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    g_frameTime = 1.0f;
    while (std::chrono::steady_clock::now() < end) {
        UpdateMenuAudio();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// In the child: play the music silent for 0.6 s, then at full gain for 0.6 s.
void RenderMenuMusic(const std::string& dir) {
    unsetenv("ALSOFT_DRIVERS");
    setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) std::exit(2);
    ALCcontext* context = alcCreateContext(device, nullptr);
    alcMakeContextCurrent(context);
    if (!g_menuMusic.Open(dir + "/menu.ogg", true, true)) std::exit(3);
    g_musicEnabled = 1;
    g_screenState = ScreenId::MainMenu;
    StartMenuMusic();
    RunMenuFramesFor(0.6f);
    if (g_musicFade >= 0) std::exit(4);
    g_musicFade = 1.0f;  // as if the fade had run its course
    RunMenuFramesFor(0.6f);
    g_menuMusic.Close();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);  // the writer completes the file's header here
    std::exit(0);
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
    return v;
}

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

TEST(WaveOutputTest, TheMusicIsSilentWhileTheFadeIsBelowZeroAndSoundsAtFullGain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again from the top: it finds the folder in the environment.
    std::string dir;
    if (const char* given = std::getenv(kDirVariable)) {
        dir = given;
    } else {
        char templ[] = "/tmp/morvalen-wave-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
        ASSERT_TRUE(WriteTestOgg(dir + "/menu.ogg", 2, 44100, 44100 * 3));
        std::ofstream conf(dir + "/alsoft.conf");
        conf << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
             << "[wave]\nfile = " << dir << "/out.wav\n";
        ASSERT_TRUE(conf.good());
        setenv(kDirVariable, dir.c_str(), 1);
    }
    EXPECT_EXIT(RenderMenuMusic(dir), testing::ExitedWithCode(0), "");
    unsetenv(kDirVariable);

    std::ifstream in(dir + "/out.wav", std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    ASSERT_GE(b.size(), 44u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // Walk the chunks to the format and the data.
    size_t at = 12, data = 0, dataBytes = 0;
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        size_t size = Le(b, at + 4, 4);
        if (id == "fmt ") {
            EXPECT_EQ(Le(b, at + 10, 2), 2u);      // channels
            EXPECT_EQ(Le(b, at + 12, 4), 44100u);  // rate
            EXPECT_EQ(Le(b, at + 22, 2), 16u);     // bits
        } else if (id == "data") {
            data = at + 8;
            dataBytes = std::min(size, b.size() - data);
            break;
        }
        at += 8 + size;
    }
    ASSERT_GT(data, 0u);
    std::vector<int16_t> samples(dataBytes / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(Le(b, data + 2 * i, 2));
    const size_t perSecond = 2 * 44100;
    ASSERT_GT(samples.size(), perSecond);  // over a second was written
    EXPECT_LT(Rms(samples, 0, perSecond * 4 / 10), 1e-4);  // the first 0.4 s
    EXPECT_GT(Rms(samples, samples.size() - perSecond * 3 / 10, samples.size()), 0.05);  // the last 0.3 s
}
}  // namespace
