#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <vector>

#include "audio/ogg_decoder.h"
#include "audio/sound_source.h"
#include "tests/support/audio_fixture.h"

namespace {
class SoundSourceTest : public AlTest {};

const ALint kBufferBytes = 262144;
const int kFramesPerBuffer = kBufferBytes / 4;  // 16-bit stereo

std::vector<ALuint> QueuedBuffers(const SoundSource& s) {
    // Only processed buffers can be unqueued, and a stopped source has processed them all:
    // stop it, take the queue off and put it back. The source is left stopped.
    if (SourceInt(s.source, AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(s.source);
    alSourceStop(s.source);
    std::vector<ALuint> names(size_t(SourceInt(s.source, AL_BUFFERS_QUEUED)));
    if (!names.empty()) {
        alSourceUnqueueBuffers(s.source, ALsizei(names.size()), names.data());
        alSourceQueueBuffers(s.source, ALsizei(names.size()), names.data());
    }
    return names;
}

int CacheEntriesNamed(const std::string& name) {
    int n = 0;
    for (const auto& e : g_soundBufferCache) n += e.second.fileName == name;
    return n;
}

TEST(GetFileExtensionTest, UpperCasesWhatFollowsTheLastDot) {
    const struct {
        const char* name;
        const char* ext;
    } cases[] = {{"base/music/menu.ogg", "OGG"}, {"Menu.Ogg", "OGG"}, {"a.tar.wav", "WAV"},
                 {"song.mp3", "MP3"},         {"trailing.", ""},    {"noextension", ""},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(GetFileExtension(c.name), c.ext) << c.name;
}

TEST_F(SoundSourceTest, AMissingFileFailsBeforeAnySourceIsMade) {
    SoundSource s;
    EXPECT_FALSE(s.Open("base/music/menu.ogg", true, true));
    EXPECT_EQ(s.source, 0u);
    EXPECT_EQ(s.sourceCopy, 0u);
    EXPECT_TRUE(g_soundBufferCache.empty());
    s.Update();
    s.Rewind();
    s.Close();
}

TEST_F(SoundSourceTest, UnknownOrUnreadableFilesMakeASourceAndFail) {
    ASSERT_TRUE(WriteTestBytes("song.mp3", "ID3 not really"));
    ASSERT_TRUE(WriteTestBytes("bad.ogg", "OggS but nothing after it"));
    ASSERT_TRUE(WriteTestBytes("bad.wav", "RIFF"));
    ASSERT_TRUE(WriteTestOgg("surround.ogg", 3, 44100, 20000));  // the game plays at most two channels
    for (const char* name : {"song.mp3", "bad.ogg", "bad.wav", "surround.ogg"}) {
        SCOPED_TRACE(name);
        SoundSource s;
        EXPECT_FALSE(s.Open(name, true, true));
        EXPECT_TRUE(alIsSource(s.source));
        EXPECT_EQ(s.sourceCopy, 0u);
        EXPECT_EQ(s.decoder, nullptr);
        EXPECT_EQ(s.file, nullptr);
        EXPECT_TRUE(g_soundBufferCache.empty());
        s.Update();
        s.Rewind();
        s.Close();
        EXPECT_FALSE(alIsSource(s.source));
    }
}

struct StreamCase {
    const char* name;
    int channels;
    ALenum format;
};

TEST_F(SoundSourceTest, AStreamedOggQueuesTwoFullBuffersOnASilentSource) {
    const StreamCase cases[] = {{"stereo.ogg", 2, AL_FORMAT_STEREO16}, {"MONO.OGG", 1, AL_FORMAT_MONO16}};
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_soundBufferCache.clear();
        ASSERT_TRUE(WriteTestOgg(c.name, c.channels, 44100, 300000));
        SoundSource s;
        s.position[0] = 3;
        s.velocity[2] = -1;
        ASSERT_TRUE(s.Open(c.name, true, true));
        EXPECT_EQ(s.sourceCopy, s.source);
        EXPECT_TRUE(s.streamed);
        EXPECT_TRUE(s.loop);
        EXPECT_EQ(SourceInt(s.source, AL_LOOPING), AL_FALSE);  // the stream loops itself
        EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_GAIN), 0.0f);
        EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_PITCH), 1.0f);
        ALfloat p[3], v[3];
        alGetSourcefv(s.source, AL_POSITION, p);
        alGetSourcefv(s.source, AL_VELOCITY, v);
        EXPECT_EQ(p[0], 3.0f);
        EXPECT_EQ(v[2], -1.0f);
        EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_INITIAL);
        std::vector<ALuint> queue = QueuedBuffers(s);
        ASSERT_EQ(queue.size(), 2u);
        EXPECT_NE(queue[0], queue[1]);
        for (ALuint b : queue) {
            EXPECT_EQ(BufferInt(b, AL_SIZE), kBufferBytes);
            EXPECT_EQ(BufferInt(b, AL_CHANNELS), c.channels);
            EXPECT_EQ(BufferInt(b, AL_BITS), 16);
            EXPECT_EQ(BufferInt(b, AL_FREQUENCY), 44100);
            ASSERT_EQ(g_soundBufferCache.count(b), 1u);
            EXPECT_EQ(g_soundBufferCache[b].fileName, c.name);
            EXPECT_EQ(g_soundBufferCache[b].format, c.format);
            EXPECT_EQ(g_soundBufferCache[b].frequency, 44100);
        }
        EXPECT_EQ(s.info->channels, c.channels);
        EXPECT_EQ(ov_pcm_tell(s.decoder), 2 * kBufferBytes / (2 * c.channels));
        s.Close();
    }
}

// Plays the queue through at once: a stopped source counts every queued buffer as processed.
void PlayQueueOut(SoundSource& s) {
    s.Play();
    alSourceStop(s.source);
    ASSERT_EQ(SourceInt(s.source, AL_BUFFERS_PROCESSED), SourceInt(s.source, AL_BUFFERS_QUEUED));
}

TEST_F(SoundSourceTest, AtTheEndALoopingStreamRequeuesAndStartsAgainFromTheFirstSample) {
    const struct {
        int frames;
        ALint lastBytesAtOpen;
    } cases[] = {
        {kFramesPerBuffer + 1000, 4000},              // the end falls inside the second buffer
        {2 * kFramesPerBuffer, kBufferBytes},         // exactly two buffers: the refill reads nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, c.frames));
        SoundSource s;
        ASSERT_TRUE(s.Open("m.ogg", true, true));
        std::vector<ALuint> queue = QueuedBuffers(s);
        ASSERT_EQ(queue.size(), 2u);
        EXPECT_EQ(BufferInt(queue[1], AL_SIZE), c.lastBytesAtOpen);
        EXPECT_EQ(ov_pcm_tell(s.decoder), c.frames);
        PlayQueueOut(s);
        s.Update();
        // The first buffer found the data ended: it kept its contents and went back on the queue;
        // the decoder restarted, so the second buffer now holds the beginning.
        EXPECT_EQ(QueuedBuffers(s), queue);
        EXPECT_EQ(BufferInt(queue[0], AL_SIZE), kBufferBytes);
        EXPECT_EQ(BufferInt(queue[1], AL_SIZE), kBufferBytes);
        EXPECT_EQ(ov_pcm_tell(s.decoder), kFramesPerBuffer);
        EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_STOPPED);  // only Play starts it again
        s.Close();
    }
}

TEST_F(SoundSourceTest, AStreamWithoutLoopRewindsAtItsEnd) {
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, kFramesPerBuffer + 1000));
    SoundSource s;
    ASSERT_TRUE(s.Open("m.ogg", false, true));
    PlayQueueOut(s);
    alGetError();
    s.Update();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);  // the rewound queue is not unqueued from again
    EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_EQ(ov_pcm_tell(s.decoder), 0);
    std::vector<ALuint> queue = QueuedBuffers(s);
    ASSERT_EQ(queue.size(), 2u);
    for (ALuint b : queue) EXPECT_TRUE(alIsBuffer(b) && b != 0);
    s.Close();
}

TEST_F(SoundSourceTest, ALoopingStreamPlaysOnRoundAfterRound) {
    const int frames = 100000;  // a full buffer and a part of one
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, frames));
    SoundSource s;
    ASSERT_TRUE(s.Open("m.ogg", true, true));
    std::vector<ALuint> queue = QueuedBuffers(s);
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        PlayQueueOut(s);
        s.Update();
        // From the second round on, one buffer takes the tail of the stream and the other the
        // beginning again.
        ASSERT_EQ(QueuedBuffers(s), queue);
        EXPECT_EQ(BufferInt(queue[0], AL_SIZE), round == 1 ? kBufferBytes : (frames - kFramesPerBuffer) * 4);
        EXPECT_EQ(BufferInt(queue[1], AL_SIZE), kBufferBytes);
        EXPECT_EQ(ov_pcm_tell(s.decoder), kFramesPerBuffer);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    s.Close();
}

TEST_F(SoundSourceTest, AWholeOggFileIsDecodedIntoOneLoopingBuffer) {
    const StreamCase cases[] = {{"mono.ogg", 1, AL_FORMAT_MONO16}, {"stereo.ogg", 2, AL_FORMAT_STEREO16}};
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteTestOgg(c.name, c.channels, 22050, 30000));
        SoundSource s;
        ASSERT_TRUE(s.Open(c.name, true, false));
        EXPECT_FALSE(s.streamed);
        ALuint b = ALuint(SourceInt(s.source, AL_BUFFER));
        EXPECT_EQ(BufferInt(b, AL_SIZE), 30000 * 2 * c.channels);
        EXPECT_EQ(BufferInt(b, AL_FREQUENCY), 22050);
        EXPECT_EQ(SourceInt(s.source, AL_LOOPING), AL_TRUE);
        EXPECT_EQ(g_soundBufferCache.at(b).format, c.format);
        s.Close();
    }
}

TEST_F(SoundSourceTest, AWavSourceGetsTheEffectDistancesAndStartsSilent) {
    ASSERT_TRUE(WriteTestWav("w.wav", 1, 16, 22050, 4000));
    SoundSource s;
    ASSERT_TRUE(s.Open("w.wav", true, false));
    EXPECT_EQ(s.sourceCopy, s.source);
    ALuint b = ALuint(SourceInt(s.source, AL_BUFFER));
    EXPECT_EQ(BufferInt(b, AL_SIZE), 8000);
    EXPECT_EQ(g_soundBufferCache.at(b).format, AL_FORMAT_MONO16);
    EXPECT_EQ(g_soundBufferCache.at(b).frequency, 22050);
    EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_GAIN), 0.0f);
    EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_MAX_GAIN), 0.8f);
    EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_MAX_DISTANCE), 8.0f);
    EXPECT_FLOAT_EQ(SourceFloat(s.source, AL_REFERENCE_DISTANCE), 10.0f);
    EXPECT_EQ(SourceInt(s.source, AL_LOOPING), AL_TRUE);
    s.Play();
    s.Rewind();
    EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_INITIAL);
    s.Close();
}

TEST_F(SoundSourceTest, WholeFileSourcesShareABufferAndStreamsGetTheirOwn) {
    ASSERT_TRUE(WriteTestOgg("whole.ogg", 2, 22050, 8000));
    ASSERT_TRUE(WriteTestOgg("stream.ogg", 2, 44100, 300000));
    ASSERT_TRUE(WriteTestWav("w.wav", 1, 16, 22050, 4000));
    SoundSource a, b, c, d, e, f;
    ASSERT_TRUE(a.Open("whole.ogg", false, false));
    ASSERT_TRUE(b.Open("whole.ogg", false, false));
    ASSERT_TRUE(c.Open("w.wav", false, false));
    ASSERT_TRUE(d.Open("w.wav", false, false));
    ASSERT_TRUE(e.Open("stream.ogg", true, true));
    ASSERT_TRUE(f.Open("stream.ogg", true, true));
    EXPECT_EQ(SourceInt(a.source, AL_BUFFER), SourceInt(b.source, AL_BUFFER));
    EXPECT_EQ(SourceInt(c.source, AL_BUFFER), SourceInt(d.source, AL_BUFFER));
    EXPECT_EQ(CacheEntriesNamed("whole.ogg"), 1);
    EXPECT_EQ(CacheEntriesNamed("w.wav"), 1);
    EXPECT_EQ(CacheEntriesNamed("stream.ogg"), 4);
    std::vector<ALuint> qe = QueuedBuffers(e), qf = QueuedBuffers(f);
    for (ALuint x : qe)
        for (ALuint y : qf) EXPECT_NE(x, y);
    // A lookup takes the last entry of that name in buffer order.
    EXPECT_EQ(FindCachedBuffer("stream.ogg")->buffer, g_soundBufferCache.rbegin()->first);
    EXPECT_EQ(FindCachedBuffer("WHOLE.ogg"), nullptr);
    for (SoundSource* s : {&a, &b, &c, &d, &e, &f}) s->Close();
}

TEST_F(SoundSourceTest, RewindStopsAndSeeksTheDecoderToTheStart) {
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, 300000));
    SoundSource s;
    ASSERT_TRUE(s.Open("m.ogg", true, true));
    s.Play();
    EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_PLAYING);
    s.Rewind();
    EXPECT_EQ(SourceInt(s.source, AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_EQ(ov_pcm_tell(s.decoder), 0);
    s.Close();
}

TEST_F(SoundSourceTest, CloseDeletesTheSourceAndTheDecoderButKeepsTheCachedBuffers) {
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, 300000));
    SoundSource s;
    ASSERT_TRUE(s.Open("m.ogg", true, true));
    std::vector<ALuint> queue = QueuedBuffers(s);
    s.Play();
    ALuint source = s.source;
    s.Close();
    EXPECT_FALSE(alIsSource(source));
    EXPECT_EQ(s.decoder, nullptr);
    EXPECT_EQ(s.info, nullptr);
    EXPECT_EQ(s.file, nullptr);
    EXPECT_EQ(CacheEntriesNamed("m.ogg"), 2);
    for (ALuint b : queue) EXPECT_TRUE(alIsBuffer(b));
    s.Update();  // closed: nothing to refill
}

TEST_F(SoundSourceTest, DamagedDataInAStreamIsSkipped) {
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, 200000));
    FILE* f = std::fopen("m.ogg", "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    for (long at = size / 3; at < size / 3 + 400; at += 7) {
        std::fseek(f, at, SEEK_SET);
        std::fputc(0x5A, f);
    }
    std::fclose(f);
    SoundSource s;
    ASSERT_TRUE(s.Open("m.ogg", true, true));
    for (int round = 0; round < 4; ++round) {
        PlayQueueOut(s);
        s.Update();
        EXPECT_EQ(SourceInt(s.source, AL_BUFFERS_QUEUED), 2);
    }
    s.Close();
}

TEST_F(SoundSourceTest, ADecoderThatKeepsFailingGivesUp) {
    ASSERT_TRUE(WriteTestOgg("m.ogg", 2, 44100, 20000));
    FILE* f = std::fopen("m.ogg", "rb");
    OggVorbis_File vf = {};
    ASSERT_TRUE(OpenOggDecoder(&vf, f));
    // Room for less than one stereo frame: the decoder reports an error on every call.
    char out[2];
    uint32_t got = 99;
    EXPECT_FALSE(DecodeOggPcm(&vf, out, sizeof out, &got));
    EXPECT_EQ(got, 0u);
    ov_clear(&vf);
    std::fclose(f);
}

TEST_F(SoundSourceTest, TheDecoderCallbacksWorkOnTheFileStream) {
    ASSERT_TRUE(WriteTestBytes("data.bin", "0123456789"));
    FILE* f = std::fopen("data.bin", "rb");
    char buf[16] = {};
    EXPECT_EQ(OggStreamRead(buf, 1, 4, f), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(OggStreamRead(buf, 2, 2, f), 4u);  // bytes, not items
    EXPECT_EQ(OggStreamTell(f), 8);
    EXPECT_EQ(OggStreamRead(buf, 1, 16, f), 2u);  // runs into the end
    const struct {
        ogg_int64_t offset;
        int whence;
        int result;
        long at;
    } seeks[] = {{3, 0, 0, 3}, {2, 1, 0, 5}, {-1, 2, 0, 9}, {0, 3, -1, 9}, {-20, 0, -1, 9}};
    for (const auto& sk : seeks) {
        EXPECT_EQ(OggStreamSeek(f, sk.offset, sk.whence), sk.result) << sk.offset << " from " << sk.whence;
        EXPECT_EQ(OggStreamTell(f), sk.at);
    }
    EXPECT_EQ(OggStreamRead(buf, 1, 1, f), 1u);  // the seek cleared the end-of-file state
    EXPECT_EQ(buf[0], '9');
    EXPECT_EQ(OggStreamClose(f), 0);
    EXPECT_EQ(OggStreamSeek(f, 0, 0), 0);  // still open
    std::fclose(f);
}
}  // namespace
