#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <iterator>
#include <string>
#include <vector>

#include "audio/global_sounds.h"
#include "audio/menu_music.h"
#include "tests/support/audio_fixture.h"

namespace {
class GlobalSoundsTest : public AlTest {
protected:
    void TearDown() override {
        g_menuMusic.source = g_menuMusic.sourceCopy = 0;
        AlTest::TearDown();
    }
};

// In load order.
std::vector<SoundEffect*> AllEffects() {
    std::vector<SoundEffect*> all = {&g_footstepSound, &g_shotSound1, &g_shotSound2, &g_shotSound3,
                                     &g_shotSound4, &g_weaponChangeSound};
    for (SoundEffect& e : g_monsterDeathSounds) all.push_back(&e);
    all.push_back(&g_painSound);
    for (SoundEffect& e : g_monsterCrySounds) all.push_back(&e);
    for (SoundEffect* e : {&g_pickupSound, &g_menuClickSound, &g_menuHoverSound}) all.push_back(e);
    return all;
}

float Seconds(const SoundEffect& e) {
    return float(BufferInt(e.buffer, AL_SIZE)) / 2 / float(BufferInt(e.buffer, AL_FREQUENCY));
}

TEST_F(GlobalSoundsTest, TheBakedEffectsAndMusicLoadWithOnlyTheFootstepsLooping) {
    ASSERT_EQ(chdir(MORVALEN_GAME_DIR), 0);
    LoadGlobalSounds();
    std::vector<SoundEffect*> all = AllEffects();
    ASSERT_EQ(all.size(), 24u);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        const SoundEffect& e = *all[i];
        ASSERT_TRUE(alIsSource(e.source));
        EXPECT_EQ(e.format, AL_FORMAT_MONO16);
        EXPECT_GT(BufferInt(e.buffer, AL_SIZE), 0);
        EXPECT_EQ(SourceInt(e.source, AL_LOOPING), i == 0 ? AL_TRUE : AL_FALSE);
        if (i > 0) {
            EXPECT_GT(e.source, all[i - 1]->source);  // generated in load order
        }
    }
    EXPECT_GE(Seconds(g_painSound), 0.3f);
    EXPECT_LE(Seconds(g_painSound), 0.6f);

    // The music: opened streamed and looping, not started.
    ASSERT_TRUE(alIsSource(g_menuMusic.source));
    EXPECT_TRUE(g_menuMusic.streamed && g_menuMusic.loop);
    EXPECT_EQ(SourceInt(g_menuMusic.source, AL_BUFFERS_QUEUED), 2);
    EXPECT_EQ(SourceInt(g_menuMusic.source, AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_EQ(g_menuMusic.info->channels, 2);
    EXPECT_EQ(g_menuMusic.info->rate, 44100);
    ogg_int64_t frames = ov_pcm_total(g_menuMusic.decoder, -1);
    EXPECT_GE(frames, 30 * 44100);
    EXPECT_NE(frames % 65536, 0);  // its end falls inside a stream buffer

    ReleaseGlobalSounds();
    for (SoundEffect* e : all) {
        EXPECT_FALSE(alIsSource(e->source));
        EXPECT_FALSE(alIsBuffer(e->buffer));
    }
    EXPECT_FALSE(alIsSource(g_menuMusic.source));
    EXPECT_EQ(g_menuMusic.decoder, nullptr);
}

TEST_F(GlobalSoundsTest, EachEffectIsFilledFromItsOwnFile) {
    struct Row {
        SoundEffect* effect;
        const char* file;
        bool loop;
    } const rows[] = {
        {&g_footstepSound, "steps.wav", true},          {&g_shotSound1, "gun1.wav", false},
        {&g_shotSound2, "gun2.wav", false},             {&g_shotSound3, "gun3.wav", false},
        {&g_shotSound4, "gun4.wav", false},             {&g_weaponChangeSound, "change.wav", false},
        {&g_monsterDeathSounds[0], "mon1.wav", false},  {&g_monsterDeathSounds[1], "mon2.wav", false},
        {&g_monsterDeathSounds[2], "mon3.wav", false},  {&g_monsterDeathSounds[3], "mon4.wav", false},
        {&g_painSound, "pain.wav", false},              {&g_monsterCrySounds[0], "krik0.wav", false},
        {&g_monsterCrySounds[1], "krik1.wav", false},   {&g_monsterCrySounds[2], "krik2.wav", false},
        {&g_monsterCrySounds[3], "krik3.wav", false},   {&g_monsterCrySounds[4], "krik4.wav", false},
        {&g_monsterCrySounds[5], "krik5.wav", false},   {&g_monsterCrySounds[6], "krik6.wav", false},
        {&g_monsterCrySounds[7], "krik7.wav", false},   {&g_monsterCrySounds[8], "krik8.wav", false},
        {&g_monsterCrySounds[9], "krik9.wav", false},   {&g_pickupSound, "object2.wav", false},
        {&g_menuClickSound, "menu1.wav", false},        {&g_menuHoverSound, "menu2.wav", false},
    };
    // Each file a length of its own, so that a buffer tells which file filled it.
    ASSERT_EQ(mkdir("base", 0755), 0);
    ASSERT_EQ(mkdir("base/sound", 0755), 0);
    auto frames = [](size_t row) { return int(100 + 10 * row); };
    for (size_t i = 0; i < std::size(rows); ++i)
        ASSERT_TRUE(WriteTestWav(std::string("base/sound/") + rows[i].file, 1, 16, 22050, frames(i)));
    LoadGlobalSounds();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].file);
        EXPECT_EQ(BufferInt(rows[i].effect->buffer, AL_SIZE), 2 * frames(i));
        EXPECT_EQ(SourceInt(rows[i].effect->source, AL_LOOPING), rows[i].loop ? AL_TRUE : AL_FALSE);
    }
    ReleaseGlobalSounds();
}

TEST_F(GlobalSoundsTest, TheBakedMonologuesLoadUnderTheGamesNames) {
    ASSERT_EQ(chdir(MORVALEN_GAME_DIR), 0);
    for (int mission = 1; mission <= 9; ++mission) {
        SCOPED_TRACE(mission);
        SoundEffect e = {};
        e.Load((".\\base\\monologs\\" + std::to_string(mission) + ".wav").c_str(), false);
        EXPECT_EQ(e.format, AL_FORMAT_MONO16);
        EXPECT_GT(Seconds(e), 10.0f);  // a spoken briefing, not a blip
        EXPECT_LT(Seconds(e), 90.0f);
        e.Release();
    }
}

TEST_F(GlobalSoundsTest, WithoutTheFilesEverySoundIsSilentAndNothingFails) {
    LoadGlobalSounds();
    for (SoundEffect* e : AllEffects()) {
        EXPECT_TRUE(alIsSource(e->source));
        EXPECT_EQ(BufferInt(e->buffer, AL_SIZE), 0);
    }
    EXPECT_EQ(g_menuMusic.source, 0u);
    StartMenuMusic();
    UpdateMenuAudio();
    g_footstepSound.Play();
    g_footstepSound.Stop();
    ReleaseGlobalSounds();
    for (SoundEffect* e : AllEffects()) EXPECT_FALSE(alIsSource(e->source));
}
}  // namespace
