// The mission monologue: the mission's own file, played over a silently restarted menu music, the
// previous monologue let go first, and silence where there is no file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "audio/menu_music.h"
#include "frontend/monologue.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"

namespace {
class MonologueTest : public AlTest {
protected:
    void SetUp() override {
        AlTest::SetUp();
        ASSERT_EQ(mkdir(Path("base").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(Path("base/monologs").c_str(), 0755), 0);
        // Each mission's file has its own length, so the buffer tells which one was loaded.
        for (int level : {2, 3, 9})
            ASSERT_TRUE(WriteTestWav(Path("base/monologs/" + std::to_string(level) + ".wav"), 1, 16, 22050,
                                     Frames(level)));
        ASSERT_TRUE(WriteTestOgg(Path("music.ogg"), 2, 44100, 44100 * 3));
        ASSERT_TRUE(g_menuMusic.Open(Path("music.ogg"), true, true));
        g_soundEnabled = 1;
        g_musicEnabled = 1;
    }
    void TearDown() override {
        ReleaseMonologue();
        g_menuMusic.Close();
        g_soundEnabled = 1;
        g_musicEnabled = 1;
        AlTest::TearDown();
    }

    static int Frames(int level) { return 40000 + 1000 * level; }
    static int LoadedBytes() { return BufferInt(g_monologueSound.buffer, AL_SIZE); }
};
}  // namespace

TEST_F(MonologueTest, PlaysTheMissionsFileAndRestartsTheMusicSilently) {
    const struct {
        uint8_t sound, music;
    } cases[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << int(c.sound) << ", music " << int(c.music));
        g_soundEnabled = c.sound;
        g_musicEnabled = c.music;
        g_menuMusic.Rewind();
        alSourcef(g_menuMusic.sourceCopy, AL_GAIN, 0.6f);
        g_musicFade = 0.6f;
        PlayMonologue(3);
        EXPECT_EQ(LoadedBytes(), 2 * Frames(3));
        EXPECT_EQ(SourcePlaying(g_monologueSound.source), c.sound == 1);
        // The music starts again from its beginning, held silent for 12.5 s of menu frames.
        EXPECT_EQ(SourcePlaying(g_menuMusic.source), c.music == 1);
        EXPECT_EQ(SourceFloat(g_menuMusic.sourceCopy, AL_GAIN), c.music ? 0.0f : 0.6f);
        EXPECT_EQ(g_musicFade, c.music ? -5.0f : 0.6f);
    }
}

TEST_F(MonologueTest, ThePreviousMonologueStopsAndIsReleasedFirst) {
    PlayMonologue(2);
    ASSERT_TRUE(SourcePlaying(g_monologueSound.source));

    // OpenAL may hand a freed name out again: a name still alive that is not the current monologue's is
    // a monologue that was never let go.
    std::vector<ALuint> seenSources = {g_monologueSound.source}, seenBuffers = {g_monologueSound.buffer};
    const struct {
        int level;
        int bytes;  // 0: nothing loaded; -1: a file that is missing
    } next[] = {{9, 2 * Frames(9)}, {3, 2 * Frames(3)}, {5, -1}, {0, 0}, {10, 0}};
    for (const auto& n : next) {
        SCOPED_TRACE(n.level);
        PlayMonologue(n.level);
        const bool loaded = n.bytes != 0;
        for (ALuint name : seenSources) {
            if (!loaded || name != g_monologueSound.source) {
                EXPECT_FALSE(alIsSource(name)) << name;
            }
        }
        for (ALuint name : seenBuffers) {
            if (!loaded || name != g_monologueSound.buffer) {
                EXPECT_FALSE(alIsBuffer(name)) << name;
            }
        }
        if (!loaded) continue;
        ASSERT_TRUE(alIsSource(g_monologueSound.source));
        if (n.bytes > 0) {
            EXPECT_EQ(LoadedBytes(), n.bytes);
            EXPECT_TRUE(SourcePlaying(g_monologueSound.source));
        } else {
            EXPECT_EQ(LoadedBytes(), 0) << "a missing file stays silent";
        }
        seenSources.push_back(g_monologueSound.source);
        seenBuffers.push_back(g_monologueSound.buffer);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}
