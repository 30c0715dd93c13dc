#pragma once
// OpenAL Soft for the audio tests (the null backend unless the environment picks another),
// a private folder per test, and small WAV and Ogg Vorbis files made on the spot.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <string>

class AlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;     // a fresh folder as the working directory, an empty buffer cache
    void TearDown() override;  // back to the previous directory, folder removed

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    std::string previousDir_;
};

// A tone of `frames` frames, 8 or 16 bits, each channel at its own pitch.
bool WriteTestWav(const std::string& path, int channels, int bits, int rate, int frames);
// The same tone as Ogg Vorbis; the decoded length is exactly `frames`.
bool WriteTestOgg(const std::string& path, int channels, int rate, int frames);
bool WriteTestBytes(const std::string& path, const std::string& bytes);

ALint BufferInt(ALuint buffer, ALenum param);
ALint SourceInt(ALuint source, ALenum param);
// True while the source plays.
bool SourcePlaying(ALuint source);
float SourceFloat(ALuint source, ALenum param);
