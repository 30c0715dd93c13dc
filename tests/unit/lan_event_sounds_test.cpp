// What the host packet's events do: the host's player's sounds on both machines, played once on the
// host and consumed on the client, and the client's blood from the hit effects.
#include <gtest/gtest.h>

#include <vector>

#include "audio/global_sounds.h"
#include "lan/network_blood.h"
#include "render/effects.h"
#include "state/lan_packets.h"
#include "state/settings_state.h"
#include "tests/support/audio_fixture.h"
#include "world/game_mode.h"
#include "world/net_event_sounds.h"

namespace {
class LanEventSoundTest : public AlTest {
protected:
    void SetUp() override {
        AlTest::SetUp();
        ASSERT_TRUE(WriteTestWav("tone.wav", 1, 16, 22050, 44100));  // two seconds: still playing when asked
        for (SoundEffect* e : Effects()) e->Load("tone.wav", false);
        FreeNetEvents();
        g_soundEnabled = 0;  // event sounds play whatever the setting
    }
    void TearDown() override {
        for (SoundEffect* e : Effects()) e->Release();
        FreeNetEvents();
        g_gameMode = GameMode::SinglePlayer;
        g_soundEnabled = 1;
        AlTest::TearDown();
    }
    static std::vector<SoundEffect*> Effects() {
        return {&g_shotSound1, &g_shotSound2, &g_shotSound3, &g_shotSound4, &g_weaponChangeSound, &g_footstepSound};
    }
    static void StopAll() {
        for (SoundEffect* e : Effects()) e->Stop();
    }
    static void Put(int slot, int32_t kind, Vector3 at, uint8_t handled = 0) {
        g_hostPacket.events[slot].kind = kind;
        g_hostPacket.events[slot].position = at;
        g_hostPacket.events[slot].handled = handled;
    }
    static Vector3 SourcePosition(const SoundEffect& e) {
        ALfloat at[3];
        alGetSourcefv(e.source, AL_POSITION, at);
        return Vector3(at[0], at[1], at[2]);
    }
};
}  // namespace

TEST_F(LanEventSoundTest, EachKindSoundsAsTheTableSaysOnBothMachines) {
    struct Case {
        const char* name;
        int32_t kind;
        SoundEffect* sound;  // null: no sound
        bool consumed;       // counts as a sound event (handled, freed on the client)
    } cases[] = {
        {"host's shot, first gun", NetEventKind::ShotPlayer0 + 0, &g_shotSound1, true},
        {"host's shot, fourth gun", NetEventKind::ShotPlayer0 + 3, &g_shotSound4, true},
        {"host's switch", NetEventKind::WeaponSwitchPlayer0, &g_weaponChangeSound, true},
        {"host moving", NetEventKind::MovingPlayer0, &g_footstepSound, true},
        {"client's shot", NetEventKind::ShotPlayer1 + 2, nullptr, true},
        {"client's switch", NetEventKind::WeaponSwitchPlayer1, nullptr, true},
        {"client moving", NetEventKind::MovingPlayer1, nullptr, true},
        {"client still", NetEventKind::StillPlayer1, nullptr, true},
        {"hit effect: left for the blood", NetEventKind::HitEffect, nullptr, false},
    };
    for (int32_t mode : {GameMode::Host, GameMode::Client}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(mode);
            g_gameMode = mode;
            StopAll();
            FreeNetEvents();
            Put(3, c.kind, Vector3(10, 4, -6));
            PlayNetEventSounds();
            for (SoundEffect* e : Effects()) EXPECT_EQ(SourcePlaying(e->source), e == c.sound);
            if (c.sound && c.sound != &g_footstepSound) {
                const Vector3 at = SourcePosition(*c.sound);
                EXPECT_EQ(at.x, 10);
                EXPECT_EQ(at.y, 4);
                EXPECT_EQ(at.z, -6);
            }
            const NetEvent& e = g_hostPacket.events[3];
            EXPECT_EQ(e.handled, c.consumed ? 1 : 0);
            const bool freed = c.consumed && mode == GameMode::Client;
            EXPECT_EQ(e.kind, freed ? NetEventKind::Free : c.kind);
        }
    }
}

TEST_F(LanEventSoundTest, TheHostPlaysEachEventOnceTheClientEveryEventItReceives) {
    for (int32_t mode : {GameMode::Host, GameMode::Client}) {
        SCOPED_TRACE(mode);
        g_gameMode = mode;
        StopAll();
        FreeNetEvents();
        Put(0, NetEventKind::ShotPlayer0 + 1, Vector3(1, 2, 3), 1);  // already played on the host
        PlayNetEventSounds();
        EXPECT_EQ(SourcePlaying(g_shotSound2.source), mode == GameMode::Client);
    }
    // The footsteps start unless they run and stop only when they run.
    g_gameMode = GameMode::Host;
    StopAll();
    FreeNetEvents();
    Put(0, NetEventKind::StillPlayer0, Vector3());
    PlayNetEventSounds();
    EXPECT_FALSE(SourcePlaying(g_footstepSound.source));
    Put(1, NetEventKind::MovingPlayer0, Vector3());
    PlayNetEventSounds();
    EXPECT_TRUE(SourcePlaying(g_footstepSound.source));
    Put(2, NetEventKind::StillPlayer0, Vector3());
    PlayNetEventSounds();
    EXPECT_FALSE(SourcePlaying(g_footstepSound.source));
}

TEST_F(LanEventSoundTest, AClientBurstsBloodAtTheLastHitEffectAndHearsTheShot) {
    g_gameMode = GameMode::Client;
    g_spawnBloodBurst = 0;
    Put(2, NetEventKind::HitEffect, Vector3(5, 1, 5));
    Put(6, NetEventKind::ShotPlayer0 + 2, Vector3(-3, 2, 8));
    Put(9, NetEventKind::HitEffect, Vector3(7, 2, 9));
    PlayNetEventSounds();
    TakeNetworkBlood();
    EXPECT_EQ(g_spawnBloodBurst, 1);
    EXPECT_EQ(g_bloodSpawnPoint.x, 7);
    EXPECT_EQ(g_bloodSpawnPoint.z, 9);
    EXPECT_TRUE(SourcePlaying(g_shotSound3.source));
    EXPECT_EQ(SourcePosition(g_shotSound3).x, -3);
    for (const NetEvent& e : g_hostPacket.events) EXPECT_EQ(e.kind, NetEventKind::Free);

    // The host bleeds by its own shots: it leaves the hit effects for the client.
    for (int32_t mode : {GameMode::Host, GameMode::SinglePlayer}) {
        g_gameMode = mode;
        g_spawnBloodBurst = 0;
        Put(0, NetEventKind::HitEffect, Vector3(1, 1, 1));
        TakeNetworkBlood();
        EXPECT_EQ(g_spawnBloodBurst, 0);
        EXPECT_EQ(g_hostPacket.events[0].kind, NetEventKind::HitEffect);
    }
}
