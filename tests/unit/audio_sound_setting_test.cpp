// The sound setting silences the player's shots and the monsters' cries, but never a monster's
// death or the pain of a bite.
#include <gtest/gtest.h>

#include <vector>

#include "audio/global_sounds.h"
#include "platform/random.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/weapon_specs.h"

namespace {
class SoundSettingTest : public AlTest {
protected:
    void SetUp() override {
        AlTest::SetUp();
        ASSERT_TRUE(WriteTestWav("tone.wav", 1, 16, 22050, 44100));  // two seconds: still playing when asked
        for (SoundEffect* e : Effects()) e->Load("tone.wav", false);
    }
    void TearDown() override {
        for (SoundEffect* e : Effects()) e->Release();
        AlTest::TearDown();
    }

    static std::vector<SoundEffect*> Effects() {
        std::vector<SoundEffect*> all = {&g_shotSound1, &g_shotSound2, &g_shotSound3, &g_shotSound4, &g_painSound};
        for (SoundEffect& e : g_monsterDeathSounds) all.push_back(&e);
        for (SoundEffect& e : g_monsterCrySounds) all.push_back(&e);
        return all;
    }

    static int DeathsPlaying() {
        int n = 0;
        for (const SoundEffect& e : g_monsterDeathSounds) n += SourcePlaying(e.source);
        return n;
    }
};
}  // namespace

TEST_F(SoundSettingTest, AKillSoundsItsDeathWhateverTheSettingButTheShotOnlyWithSoundOn) {
    for (uint8_t sound : {0, 1}) {
        SCOPED_TRACE(int(sound));
        TestWorld world;
        g_soundEnabled = sound;
        world.SetMap(ShapeBuilder().Floor(0, 0, 0, 100).Build());
        world.PlaceMonster(0, Vector3(20, 1.25f, 0), 10);
        TestWorld::Shoot(WeaponId::Gun1);
        ASSERT_EQ(g_levelKills, 1);
        EXPECT_EQ(DeathsPlaying(), 1);
        for (const SoundEffect& e : g_monsterDeathSounds) {
            if (!SourcePlaying(e.source)) continue;
            ALfloat at[3];
            alGetSourcefv(e.source, AL_POSITION, at);
            EXPECT_NEAR(at[1], 1.25f + 1.0f, 1e-3f);  // a little above the monster
        }
        EXPECT_EQ(SourcePlaying(g_shotSound1.source), sound == 1);
        for (SoundEffect& e : g_monsterDeathSounds) e.Stop();
        g_shotSound1.Stop();
    }
}

TEST_F(SoundSettingTest, ABiteSoundsThePainWhateverTheSettingAndACryIsPlacedButPlayedOnlyWithSoundOn) {
    // A seed whose first roll keeps the cry clock running and whose second picks a cry.
    uint32_t seed = 1;
    for (;; ++seed) {
        GameSrand(seed);
        GameRand();
        if (GameRand() % 50 <= 9) break;
    }
    GameSrand(seed);
    GameRand();
    const int cry = GameRand() % 50;

    for (uint8_t sound : {0, 1}) {
        SCOPED_TRACE(int(sound));
        TestWorld world;
        g_soundEnabled = sound;
        Monster& m = world.PlaceMonster(0, Vector3(4, 0, 0));
        m.growlTimer = 100;
        g_monsterCrySounds[cry].SetPositionAndVelocity(0, 0, 0, 0, 0, 0);
        GameSrand(seed);
        m.UpdateAi();
        ASSERT_LT(g_players[0].health, 100);  // bitten
        EXPECT_TRUE(SourcePlaying(g_painSound.source));
        ALfloat at[3];
        alGetSourcefv(g_monsterCrySounds[cry].source, AL_POSITION, at);
        EXPECT_NEAR(at[0], m.position.x, 1e-3f);
        EXPECT_NEAR(at[1], m.position.y + 1.0f, 1e-3f);
        EXPECT_EQ(SourcePlaying(g_monsterCrySounds[cry].source), sound == 1);
        g_painSound.Stop();
        g_monsterCrySounds[cry].Stop();
    }
}
