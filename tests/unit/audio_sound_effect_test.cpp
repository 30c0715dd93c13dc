#include <gtest/gtest.h>

#include <sys/stat.h>

#include "audio/sound_effect.h"
#include "audio/sound_source.h"
#include "tests/support/audio_fixture.h"

namespace {
class SoundEffectTest : public AlTest {};

struct WavCase {
    int channels, bits, rate;
    ALenum format;
};

TEST_F(SoundEffectTest, LoadsTheFileIntoItsOwnSourceWithTheGameParameters) {
    const WavCase cases[] = {{1, 16, 22050, AL_FORMAT_MONO16}, {2, 16, 44100, AL_FORMAT_STEREO16}, {1, 8, 11025, AL_FORMAT_MONO8}};
    for (const WavCase& c : cases) {
        for (bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.bits << " bit, loop " << loop);
            ASSERT_TRUE(WriteTestWav("e.wav", c.channels, c.bits, c.rate, 1000));
            SoundEffect e = {};
            e.Load("e.wav", loop);
            EXPECT_EQ(alGetError(), AL_NO_ERROR);
            ASSERT_TRUE(alIsSource(e.source));
            ASSERT_TRUE(alIsBuffer(e.buffer));
            EXPECT_EQ(e.sourceCopy, e.source);
            EXPECT_EQ(e.sampleData, nullptr);
            EXPECT_EQ(e.format, c.format);
            EXPECT_EQ(e.frequency, c.rate);
            EXPECT_EQ(e.dataSize, 1000 * c.channels * c.bits / 8);
            EXPECT_EQ(SourceInt(e.source, AL_BUFFER), ALint(e.buffer));
            EXPECT_EQ(BufferInt(e.buffer, AL_SIZE), e.dataSize);
            EXPECT_EQ(BufferInt(e.buffer, AL_FREQUENCY), c.rate);
            EXPECT_EQ(BufferInt(e.buffer, AL_CHANNELS), c.channels);
            EXPECT_EQ(SourceInt(e.source, AL_LOOPING), loop ? AL_TRUE : AL_FALSE);
            EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_PITCH), 1.0f);
            EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_MAX_GAIN), 0.8f);
            EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_MAX_DISTANCE), 8.0f);
            EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_REFERENCE_DISTANCE), 10.0f);
            EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_GAIN), 1.0f);
            e.Release();
        }
    }
}

TEST_F(SoundEffectTest, AMissingOrBadFileGivesAValidSilentEffect) {
    ASSERT_TRUE(WriteTestBytes("empty.wav", ""));
    ASSERT_TRUE(WriteTestBytes("garbage.wav", "this is not a sound file at all"));
    ASSERT_TRUE(WriteTestBytes("header.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)));
    ASSERT_TRUE(WriteTestOgg("music.ogg", 2, 44100, 140000));
    for (const char* name : {"missing.wav", "empty.wav", "garbage.wav", "header.wav"}) {
        SCOPED_TRACE(name);
        // A record used before: the failed load must not keep its old format and size.
        SoundEffect e = {};
        e.format = AL_FORMAT_STEREO16;
        e.dataSize = 4096;
        e.frequency = 44100;
        e.Load(name, false);
        EXPECT_EQ(e.format, 0);
        EXPECT_EQ(e.dataSize, 0);
        EXPECT_EQ(e.sampleData, nullptr);
        ASSERT_TRUE(alIsSource(e.source));
        ASSERT_TRUE(alIsBuffer(e.buffer));
        EXPECT_EQ(BufferInt(e.buffer, AL_SIZE), 0);
        EXPECT_FLOAT_EQ(SourceFloat(e.source, AL_MAX_DISTANCE), 8.0f);
        // No error is left behind: the music opens right after the effects and tests for one.
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        e.Play();
        e.SetPositionAndVelocity(1, 2, 3, 0, 0, 0);
        e.Stop();
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        SoundSource music;
        EXPECT_TRUE(music.Open("music.ogg", true, true));
        music.Close();
        e.Release();
    }
}

TEST_F(SoundEffectTest, TheGamesBackslashNamesLoad) {
    ASSERT_EQ(mkdir("base", 0755), 0);
    ASSERT_EQ(mkdir("base/monologs", 0755), 0);
    ASSERT_TRUE(WriteTestWav("base/monologs/1.wav", 1, 16, 22050, 500));
    SoundEffect e = {};
    e.Load(".\\base\\monologs\\1.wav", false);
    EXPECT_EQ(BufferInt(e.buffer, AL_SIZE), 1000);
    e.Release();
}

TEST_F(SoundEffectTest, PlacesAndRestartsOnASecondPlay) {
    ASSERT_TRUE(WriteTestWav("long.wav", 1, 16, 22050, 22050 * 3));
    SoundEffect e = {};
    e.Load("long.wav", false);
    e.SetPositionAndVelocity(1, 2, 3, 4, 5, 6);
    ALfloat p[3], v[3];
    alGetSourcefv(e.source, AL_POSITION, p);
    alGetSourcefv(e.source, AL_VELOCITY, v);
    EXPECT_EQ(std::vector<float>(p, p + 3), std::vector<float>({1, 2, 3}));
    EXPECT_EQ(std::vector<float>(v, v + 3), std::vector<float>({4, 5, 6}));

    e.Play();
    ASSERT_EQ(SourceInt(e.source, AL_SOURCE_STATE), AL_PLAYING);
    alSourcef(e.source, AL_SEC_OFFSET, 2.0f);
    e.Play();
    EXPECT_EQ(SourceInt(e.source, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_LT(SourceFloat(e.source, AL_SEC_OFFSET), 1.0f);
    e.Stop();
    EXPECT_EQ(SourceInt(e.source, AL_SOURCE_STATE), AL_STOPPED);
    e.Release();
}

TEST_F(SoundEffectTest, ReleaseFreesTheSourceAndTheBufferAndKeepsTheNames) {
    ASSERT_TRUE(WriteTestWav("e.wav", 1, 16, 22050, 1000));
    SoundEffect e = {};
    e.Load("e.wav", true);
    e.Play();
    uint32_t source = e.source, buffer = e.buffer;
    e.Release();
    EXPECT_FALSE(alIsSource(source));
    EXPECT_FALSE(alIsBuffer(buffer));
    EXPECT_EQ(e.source, source);
    EXPECT_EQ(e.buffer, buffer);
    EXPECT_EQ(e.sourceCopy, source);
}
}  // namespace
