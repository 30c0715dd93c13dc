// The players in and out of the packets: the host's pack, the client's input, and the client's picture
// between its two latest snapshots.
#include <gtest/gtest.h>

#include <cstring>

#include "lan/lan_socket.h"
#include "lan/snapshots.h"
#include "platform/seams.h"
#include "platform/win32.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/screen_state.h"
#include "tests/support/lan_samples.h"
#include "world/camera.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {
// A player with every carried field set to a value of its own, from `base` on.
Player SamplePlayer(float base) {
    Player p;
    float next = base;
    auto f = [&next]() { return next += 0.5f; };
    auto v = [&f]() {
        Vector3 x(f(), f(), f());
        x.w = f();
        return x;
    };
    p.health = f();
    p.deathTimer = f();
    p.animTimer = f();
    p.pitch = f();
    p.position = v();
    p.viewDir = v();
    p.flatForward = v();
    p.strafeAxis = v();
    p.forwardPush = v();
    p.velocity = v();
    p.strafePush = v();
    p.bobPhase = f();
    p.weaponRaise = f();
    p.fireTimer = f();
    p.weapon = 3;
    p.shownWeapon = 2;
    p.raiseOffset = f();
    p.recoilPhase = f();
    for (int i = 0; i < 10; ++i) p.ammo[i] = int32_t(base) + i;
    p.hurtFlash = f();
    p.alive = 1;
    p.moveState = PlayerMoveState::Backing;
    p.deadFlag = 2;
    p.headPitchDeg = f();
    p.yawDeg = f();
    return p;
}

bool SameVector(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSnapshotOf(const PlayerSnapshot& s, const Player& p, bool withViewDir) {
    EXPECT_EQ(s.health, p.health);
    EXPECT_EQ(s.deathTimer, p.deathTimer);
    EXPECT_EQ(s.animTimer, p.animTimer);
    EXPECT_EQ(s.pitch, p.pitch);
    EXPECT_TRUE(SameVector(s.position, p.position));
    EXPECT_TRUE(SameVector(s.viewDir, withViewDir ? p.viewDir : Vector3()));
    EXPECT_TRUE(SameVector(s.flatForward, p.flatForward));
    EXPECT_TRUE(SameVector(s.strafeAxis, p.strafeAxis));
    EXPECT_TRUE(SameVector(s.forwardPush, p.forwardPush));
    EXPECT_TRUE(SameVector(s.velocity, p.velocity));
    EXPECT_TRUE(SameVector(s.strafePush, p.strafePush));
    EXPECT_EQ(s.bobPhase, p.bobPhase);
    EXPECT_EQ(s.weaponRaise, p.weaponRaise);
    EXPECT_EQ(s.fireTimer, p.fireTimer);
    EXPECT_EQ(s.weapon, p.weapon);
    EXPECT_EQ(s.shownWeapon, p.shownWeapon);
    EXPECT_EQ(s.raiseOffset, p.raiseOffset);
    EXPECT_EQ(s.recoilPhase, p.recoilPhase);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.ammo[i], p.ammo[i]);
    EXPECT_EQ(s.hurtFlash, p.hurtFlash);
    EXPECT_EQ(s.alive, p.alive);
    EXPECT_EQ(s.moveState, p.moveState);
    EXPECT_EQ(s.deadFlag, p.deadFlag);
    EXPECT_EQ(s.headPitchDeg, p.headPitchDeg);
    EXPECT_EQ(s.yawDeg, p.yawDeg);
}

float Between(float previous, float current, float t) { return previous + (current - previous) * t; }
}  // namespace

TEST(LanSnapshots, TheHostPacksBothPlayersButOnlyItsOwnView) {
    const Player saved[2] = {g_players[0], g_players[1]};
    g_players[0] = SamplePlayer(10);
    g_players[1] = SamplePlayer(500);
    g_hostPacket.players[1].viewDir = Vector3();
    g_clientPacket.clientClock = 4.5f;
    g_elapsedSeconds = 77.25f;
    PackHostSnapshots();
    ExpectSnapshotOf(g_hostPacket.players[0], g_players[0], true);
    ExpectSnapshotOf(g_hostPacket.players[1], g_players[1], false);
    EXPECT_EQ(g_hostPacket.clientClockEcho, 4.5f);
    EXPECT_EQ(g_hostPacket.hostClock, 77.25f);
    g_elapsedSeconds = 0;
    g_players[0] = saved[0];
    g_players[1] = saved[1];
}

TEST(LanSnapshots, TheClientShowsThePreviousSnapshotAtClockZeroAndTheCurrentFromOne) {
    const HostPacket older = SampleHostPacket();
    HostPacket newer = SampleHostPacket();
    for (PlayerSnapshot& s : newer.players) {
        s.position = s.position + Vector3(8, -4, 2);
        s.position.w += 1;
        s.viewDir = s.viewDir + Vector3(0.5f, 0, 0);
        s.deathTimer += 4;
        s.animTimer += 2;
        s.raiseOffset -= 1;
        s.headPitchDeg += 10;
        s.yawDeg -= 20;
        s.weaponRaise += 0.5f;
        s.fireTimer += 0.25f;
        s.bobPhase += 3;
        s.weapon = 0;
        s.shownWeapon = 0;
        s.health = 1;
        s.moveState = PlayerMoveState::Still;
        s.ammo[2] = 0;
    }
    newer.players[1].viewDir = Vector3();
    for (float t : {0.0f, 0.25f, 1.0f, 1.75f}) {
        SCOPED_TRACE(t);
        g_hostPacket = older;
        ShiftSnapshotHistory();
        g_hostPacket = newer;
        ShiftSnapshotHistory();
        Player& own = g_players[0];
        own.viewDir = Vector3(0, 0, 1);
        own.pitch = 0.3f;
        g_sendClock = t;
        ApplyHostSnapshots();
        const float u = t < 1 ? t : 1;  // the clock counts at most 1

        const PlayerSnapshot& hp = older.players[0];
        const PlayerSnapshot& hc = newer.players[0];
        const Player& host = g_players[1];
        EXPECT_FLOAT_EQ(host.position.x, Between(hp.position.x, hc.position.x, u));
        EXPECT_FLOAT_EQ(host.position.w, Between(hp.position.w, hc.position.w, u));
        EXPECT_FLOAT_EQ(host.viewDir.x, Between(hp.viewDir.x, hc.viewDir.x, u));
        EXPECT_FLOAT_EQ(host.deathTimer, Between(hp.deathTimer, hc.deathTimer, u));
        EXPECT_FLOAT_EQ(host.animTimer, Between(hp.animTimer, hc.animTimer, u));
        EXPECT_FLOAT_EQ(host.raiseOffset, Between(hp.raiseOffset, hc.raiseOffset, u));
        EXPECT_FLOAT_EQ(host.headPitchDeg, Between(hp.headPitchDeg, hc.headPitchDeg, u));
        EXPECT_FLOAT_EQ(host.yawDeg, Between(hp.yawDeg, hc.yawDeg, u));
        if (u == 0 || u == 1) {  // exactly one snapshot at either end
            EXPECT_EQ(host.position.z, u == 0 ? hp.position.z : hc.position.z);
            EXPECT_EQ(host.yawDeg, u == 0 ? hp.yawDeg : hc.yawDeg);
        }
        // Taken as they are from the previous snapshot.
        EXPECT_EQ(host.weapon, hp.weapon);
        EXPECT_EQ(host.shownWeapon, hp.shownWeapon);
        EXPECT_EQ(host.moveState, hp.moveState);
        EXPECT_EQ(host.deadFlag, hp.deadFlag);
        EXPECT_EQ(host.health, hp.health);

        const PlayerSnapshot& cp = older.players[1];
        const PlayerSnapshot& cc = newer.players[1];
        EXPECT_FLOAT_EQ(own.position.y, Between(cp.position.y, cc.position.y, u));
        EXPECT_FLOAT_EQ(own.deathTimer, Between(cp.deathTimer, cc.deathTimer, u));
        EXPECT_FLOAT_EQ(own.animTimer, Between(cp.animTimer, cc.animTimer, u));
        EXPECT_FLOAT_EQ(own.weaponRaise, Between(cp.weaponRaise, cc.weaponRaise, u));
        EXPECT_FLOAT_EQ(own.fireTimer, Between(cp.fireTimer, cc.fireTimer, u));
        EXPECT_FLOAT_EQ(own.raiseOffset, Between(cp.raiseOffset, cc.raiseOffset, u));
        EXPECT_FLOAT_EQ(own.bobPhase, Between(cp.bobPhase, cc.bobPhase, u));
        EXPECT_EQ(own.ammo[2], cp.ammo[2]);
        EXPECT_EQ(own.weapon, cp.weapon);
        EXPECT_EQ(own.shownWeapon, cp.shownWeapon);
        EXPECT_EQ(own.health, cp.health);
        // The client steers its own view; the camera follows its own player.
        EXPECT_EQ(own.viewDir.z, 1);
        EXPECT_EQ(own.pitch, 0.3f);
        EXPECT_TRUE(SameVector(g_cameraPos, own.position));
        EXPECT_TRUE(SameVector(g_cameraDir, own.viewDir));
    }
    g_sendClock = 0;
}

TEST(LanSnapshots, TheClientSendsItsKeysOnlyInGameAndItsMouseTurnedView) {
    struct Case {
        const char* name;
        int key;
        int32_t index;  // -1: the fire button
    } cases[] = {
        {"W", 'W', ClientKeyIndex::Forward},        {"Up", VK_UP, ClientKeyIndex::Forward},
        {"S", 'S', ClientKeyIndex::Back},           {"Down", VK_DOWN, ClientKeyIndex::Back},
        {"A", 'A', ClientKeyIndex::StrafeLeft},     {"Left", VK_LEFT, ClientKeyIndex::StrafeLeft},
        {"D", 'D', ClientKeyIndex::StrafeRight},    {"Right", VK_RIGHT, ClientKeyIndex::StrafeRight},
        {"space", VK_SPACE, ClientKeyIndex::Space}, {"E", 'E', ClientKeyIndex::NextWeapon},
        {"Q", 'Q', ClientKeyIndex::PreviousWeapon}, {"fire", 0, ClientKeyIndex::Fire},
    };
    const Player saved = g_players[0];
    for (int32_t screen : {ScreenId::InGame, ScreenId::Pause}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            g_screenState = screen;
            std::memset(g_keys, 0, sizeof g_keys);
            if (c.key) g_keys[c.key] = 1;
            g_fireButton = c.key == 0 ? 1 : 0;
            SetVirtualCursor(true, 320, 240);
            PackClientInput();
            for (int i = 0; i < kClientKeyCount; ++i) {
                const bool pressed = screen == ScreenId::InGame && i == c.index;
                EXPECT_EQ(g_clientPacket.keys[i], pressed ? KeyState::Pressed : KeyState::Released) << i;
            }
        }
    }
    std::memset(g_keys, 0, sizeof g_keys);
    g_fireButton = 0;
    g_screenState = ScreenId::InGame;

    Player& p = g_players[0];
    p.viewDir = Vector3(1, 0, 0);
    p.pitch = 0;
    SetVirtualCursor(true, 320 - 100, 240);
    g_elapsedSeconds = 12.5f;
    g_hostPacket.hostClock = 3.25f;
    PackClientInput();
    EXPECT_NE(p.viewDir.z, 0);  // the mouse turned the view first
    EXPECT_EQ(g_clientPacket.viewDir[0], p.viewDir.x);
    EXPECT_EQ(g_clientPacket.viewDir[2], p.viewDir.z);
    EXPECT_EQ(g_clientPacket.pitch, p.pitch);
    EXPECT_EQ(g_clientPacket.clientClock, 12.5f);
    EXPECT_EQ(g_clientPacket.hostClockEcho, 3.25f);
    SetVirtualCursor(false);
    g_screenState = ScreenId::MainMenu;
    g_elapsedSeconds = 0;
    p = saved;
}
