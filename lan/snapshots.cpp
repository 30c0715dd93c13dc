#include "lan/snapshots.h"

#include "lan/lan_socket.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/screen_state.h"
#include "platform/win32.h"
#include "world/camera.h"
#include "world/level_state.h"
#include "world/player.h"

PlayerSnapshot g_snapshotCurrent[2] = {};
PlayerSnapshot g_snapshotPrevious[2] = {};

namespace {
// Only the host's own record carries the view direction; the other's stays zero.
void TakeSnapshot(const Player& p, PlayerSnapshot& s, bool withViewDir) {
    s.health = p.health;
    s.deathTimer = p.deathTimer;
    s.animTimer = p.animTimer;
    s.pitch = p.pitch;
    s.position = p.position;
    if (withViewDir) s.viewDir = p.viewDir;
    s.flatForward = p.flatForward;
    s.strafeAxis = p.strafeAxis;
    s.forwardPush = p.forwardPush;
    s.velocity = p.velocity;
    s.strafePush = p.strafePush;
    s.bobPhase = p.bobPhase;
    s.spareFlag1 = p.spareFlag1;
    s.spareWord1 = p.spareWord1;
    s.weaponRaise = p.weaponRaise;
    s.fireTimer = p.fireTimer;
    s.weapon = p.weapon;
    s.shownWeapon = p.shownWeapon;
    s.raiseOffset = p.raiseOffset;
    s.recoilPhase = p.recoilPhase;
    for (int i = 0; i < 10; ++i) s.ammo[i] = p.ammo[i];
    s.spareFlag2 = p.spareFlag2;
    s.spareWord2 = p.spareWord2;
    s.hurtFlash = p.hurtFlash;
    s.alive = p.alive;
    s.moveState = p.moveState;
    s.deadFlag = p.deadFlag;
    s.headPitchDeg = p.headPitchDeg;
    s.yawDeg = p.yawDeg;
}

bool Held(int key) { return g_keys[key] == 1; }

uint32_t KeyWord(bool pressed) { return pressed ? KeyState::Pressed : KeyState::Released; }

// Between previous (t = 0) and current (t = 1), exactly either at the ends.
struct Blend {
    double t;
    float operator()(float previous, float current) const {
        return float(double(previous) * (1.0 - t) + double(current) * t);
    }
    Vector3 operator()(const Vector3& previous, const Vector3& current) const {
        Vector3 v;
        for (int i = 0; i < 4; ++i) (&v.x)[i] = (*this)((&previous.x)[i], (&current.x)[i]);
        return v;
    }
};

// What the client takes from either record: the place and timers between the snapshots, the guns and
// the health as the previous one has them.
void ApplyCommonFields(Player& p, const PlayerSnapshot& previous, const PlayerSnapshot& current, const Blend& blend) {
    p.position = blend(previous.position, current.position);
    p.deathTimer = blend(previous.deathTimer, current.deathTimer);
    p.animTimer = blend(previous.animTimer, current.animTimer);
    p.raiseOffset = blend(previous.raiseOffset, current.raiseOffset);
    p.weapon = previous.weapon;
    p.shownWeapon = previous.shownWeapon;
    p.health = previous.health;
}
}  // namespace

void PackHostSnapshots() {
    TakeSnapshot(g_players[0], g_hostPacket.players[0], true);
    TakeSnapshot(g_players[1], g_hostPacket.players[1], false);
    g_hostPacket.clientClockEcho = g_clientPacket.clientClock;
    g_hostPacket.hostClock = g_elapsedSeconds;
}

void PackClientInput() {
    const bool inGame = g_screenState == ScreenId::InGame;
    uint32_t* keys = g_clientPacket.keys;
    keys[ClientKeyIndex::Forward] = KeyWord(inGame && (Held('W') || Held(VK_UP)));
    keys[ClientKeyIndex::Back] = KeyWord(inGame && (Held('S') || Held(VK_DOWN)));
    keys[ClientKeyIndex::StrafeLeft] = KeyWord(inGame && (Held('A') || Held(VK_LEFT)));
    keys[ClientKeyIndex::StrafeRight] = KeyWord(inGame && (Held('D') || Held(VK_RIGHT)));
    keys[ClientKeyIndex::Fire] = KeyWord(inGame && g_fireButton == 1);
    keys[ClientKeyIndex::Space] = KeyWord(inGame && Held(VK_SPACE));
    keys[ClientKeyIndex::NextWeapon] = KeyWord(inGame && Held('E'));
    keys[ClientKeyIndex::PreviousWeapon] = KeyWord(inGame && Held('Q'));

    Player& p = g_players[0];
    p.MouseLook();
    g_clientPacket.viewDir[0] = p.viewDir.x;
    g_clientPacket.viewDir[1] = p.viewDir.y;
    g_clientPacket.viewDir[2] = p.viewDir.z;
    g_clientPacket.pitch = p.pitch;
    g_clientPacket.clientClock = g_elapsedSeconds;
    g_clientPacket.hostClockEcho = g_hostPacket.hostClock;
}

void ShiftSnapshotHistory() {
    // The client's record's view direction is zero in both: the packet reader never takes it.
    for (int r = 0; r < 2; ++r) {
        g_snapshotPrevious[r] = g_snapshotCurrent[r];
        g_snapshotCurrent[r] = g_hostPacket.players[r];
    }
}

void ApplyHostSnapshots() {
    const Blend blend{g_sendClock < 1.0f ? double(g_sendClock) : 1.0};

    // Record 0: the host's player.
    const PlayerSnapshot& hp = g_snapshotPrevious[0];
    const PlayerSnapshot& hc = g_snapshotCurrent[0];
    Player& host = g_players[1];
    ApplyCommonFields(host, hp, hc, blend);
    host.viewDir = blend(hp.viewDir, hc.viewDir);
    host.headPitchDeg = blend(hp.headPitchDeg, hc.headPitchDeg);
    host.yawDeg = blend(hp.yawDeg, hc.yawDeg);
    host.moveState = hp.moveState;
    host.deadFlag = hp.deadFlag;

    // Record 1: this machine's player; its view stays the mouse's.
    const PlayerSnapshot& cp = g_snapshotPrevious[1];
    const PlayerSnapshot& cc = g_snapshotCurrent[1];
    Player& own = g_players[0];
    ApplyCommonFields(own, cp, cc, blend);
    own.weaponRaise = blend(cp.weaponRaise, cc.weaponRaise);
    own.fireTimer = blend(cp.fireTimer, cc.fireTimer);
    own.bobPhase = blend(cp.bobPhase, cc.bobPhase);
    for (int i = 0; i < 10; ++i) own.ammo[i] = cp.ammo[i];

    g_cameraPos = own.position;
    g_cameraDir = own.viewDir;
}
