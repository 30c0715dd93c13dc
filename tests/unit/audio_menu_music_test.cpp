#include <gtest/gtest.h>

#include <sys/stat.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "audio/global_sounds.h"
#include "audio/menu_music.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"

namespace {
class MenuMusicTest : public AlTest {
protected:
    void SetUp() override {
        AlTest::SetUp();
        ASSERT_EQ(mkdir("base", 0755), 0);
        ASSERT_EQ(mkdir("base/music", 0755), 0);
        ASSERT_TRUE(WriteTestOgg("base/music/menu.ogg", 2, 44100, 300000));
        ASSERT_TRUE(g_menuMusic.Open("base/music/menu.ogg", true, true));
        savedMusicEnabled_ = g_musicEnabled;
        savedScreen_ = g_screenState;
        g_screenState = ScreenId::MainMenu;
    }
    void TearDown() override {
        g_menuMusic.Close();
        g_menuMusic.source = g_menuMusic.sourceCopy = 0;
        g_musicEnabled = savedMusicEnabled_;
        g_screenState = savedScreen_;
        AlTest::TearDown();
    }
    float MusicGain() const { return SourceFloat(g_menuMusic.sourceCopy, AL_GAIN); }
    // Menu frames of `frameTime` hundredths of a second for `seconds`.
    void RunMenuFrames(float frameTime, float seconds) {
        g_frameTime = frameTime;
        int frames = int(seconds * 100 / frameTime + 0.5f);
        for (int i = 0; i < frames; ++i) UpdateMenuAudio();
    }
    uint8_t savedMusicEnabled_ = 1;
    int32_t savedScreen_ = ScreenId::MainMenu;
};

TEST_F(MenuMusicTest, TheLoadingPhaseStartsTheMusicOnlyWhenItIsOn) {
    for (uint8_t on : {0, 1}) {
        SCOPED_TRACE(int(on));
        g_menuMusic.Rewind();
        g_musicEnabled = on;
        g_musicFade = 0.7f;
        StartMenuMusic();
        EXPECT_FLOAT_EQ(g_musicFade, -1.5f);
        EXPECT_EQ(SourceInt(g_menuMusic.source, AL_SOURCE_STATE), on ? AL_PLAYING : AL_INITIAL);
    }
}

TEST_F(MenuMusicTest, TheFadeIsSilentForThreeAndAHalfSecondsAndFullTwoAndAHalfLater) {
    // Frames of 10 ms and of 49 ms (the longest a frame is ever counted).
    for (float frameTime : {1.0f, 4.9f}) {
        SCOPED_TRACE(frameTime);
        StartMenuMusic();
        const float tolerance = 0.0041f * frameTime;  // one frame's step
        RunMenuFrames(frameTime, 3.7f);
        EXPECT_FLOAT_EQ(MusicGain(), 0.0f);
        RunMenuFrames(frameTime, 1.3f);  // 5 s: halfway
        EXPECT_NEAR(MusicGain(), 0.5f, tolerance);
        EXPECT_NEAR(g_musicFade, 0.5f, tolerance);
        RunMenuFrames(frameTime, 1.15f);  // 6.15 s
        EXPECT_LT(MusicGain(), 1.0f);
        RunMenuFrames(frameTime, 0.25f);  // 6.4 s
        EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
        RunMenuFrames(frameTime, 2.0f);
        EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
        EXPECT_GT(g_musicFade, 1.0f);
    }
}

TEST_F(MenuMusicTest, TheFadeStartsToRiseAfterThreeAndThreeQuarterSeconds) {
    StartMenuMusic();
    RunMenuFrames(1.0f, 3.74f);
    EXPECT_FLOAT_EQ(MusicGain(), 0.0f);
    RunMenuFrames(1.0f, 0.02f);
    EXPECT_GT(MusicGain(), 0.0f);
}

TEST_F(MenuMusicTest, EveryMenuFrameResetsTheListenerAndPlacesTheMenuSounds) {
    g_menuClickSound = {};
    g_menuHoverSound = {};
    g_menuClickSound.Load("base/sound/menu1.wav", false);  // missing files: silent, but placeable
    g_menuHoverSound.Load("base/sound/menu2.wav", false);
    for (int32_t screen : {ScreenId::MainMenu, ScreenId::Pause}) {
        SCOPED_TRACE(screen);
        g_screenState = screen;
        alListener3f(AL_POSITION, 5, 6, 7);
        alListener3f(AL_VELOCITY, 0, 0, 0);
        const ALfloat turned[6] = {1, 0, 0, 0, 0, 1};
        alListenerfv(AL_ORIENTATION, turned);
        g_menuClickSound.SetPositionAndVelocity(9, 9, 9, 1, 1, 1);
        g_menuHoverSound.SetPositionAndVelocity(9, 9, 9, 1, 1, 1);
        UpdateMenuAudio();
        ALfloat pos[3], vel[3], orientation[6];
        alGetListenerfv(AL_POSITION, pos);
        alGetListenerfv(AL_VELOCITY, vel);
        alGetListenerfv(AL_ORIENTATION, orientation);
        EXPECT_EQ(std::vector<float>(pos, pos + 3), std::vector<float>({0, 0, 0}));
        EXPECT_EQ(std::vector<float>(vel, vel + 3), std::vector<float>({1, 0, 0}));
        EXPECT_EQ(std::vector<float>(orientation, orientation + 6), std::vector<float>({0, 0, 1, 0, 1, 0}));
        for (SoundEffect* e : {&g_menuClickSound, &g_menuHoverSound}) {
            alGetSourcefv(e->source, AL_POSITION, pos);
            alGetSourcefv(e->source, AL_VELOCITY, vel);
            EXPECT_EQ(std::vector<float>(pos, pos + 3), std::vector<float>({0, 2, 0}));
            EXPECT_EQ(std::vector<float>(vel, vel + 3), std::vector<float>({0, 0, 0}));
        }
    }
    g_menuClickSound.Release();
    g_menuHoverSound.Release();
}

TEST_F(MenuMusicTest, MenuFramesRefillTheMusicButThePauseScreenDoesNot) {
    g_musicEnabled = 1;
    StartMenuMusic();
    RunMenuFrames(1.0f, 4.0f);
    float fade = g_musicFade, gain = MusicGain();
    ASSERT_GT(gain, 0.0f);
    alSourceStop(g_menuMusic.source);  // the queue has played out
    ASSERT_EQ(SourceInt(g_menuMusic.source, AL_BUFFERS_PROCESSED), 2);

    const ogg_int64_t decoded = ov_pcm_tell(g_menuMusic.decoder);
    ASSERT_EQ(decoded, 2 * 65536);

    g_screenState = ScreenId::Pause;
    RunMenuFrames(1.0f, 0.5f);
    EXPECT_EQ(g_musicFade, fade);
    EXPECT_EQ(MusicGain(), gain);
    EXPECT_EQ(ov_pcm_tell(g_menuMusic.decoder), decoded);

    g_screenState = ScreenId::Options;
    UpdateMenuAudio();
    EXPECT_EQ(ov_pcm_tell(g_menuMusic.decoder), decoded + 2 * 65536);  // both buffers refilled
    EXPECT_EQ(SourceInt(g_menuMusic.source, AL_BUFFERS_QUEUED), 2);
    EXPECT_GT(g_musicFade, fade);
}
}  // namespace
