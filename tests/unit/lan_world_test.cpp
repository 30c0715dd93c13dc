// The game world on a LAN host: the client's player driven by the client packet, the shots between the
// two players with their frags, and the events the host posts for both machines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lan/packet_wire.h"
#include "lan/snapshots.h"
#include "platform/seams.h"
#include "render/effects.h"
#include "render/mdl_model.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/lan_packets.h"
#include "tests/support/lan_samples.h"
#include "tests/support/world_fixture.h"
#include "world/game_mode.h"
#include "world/game_tick.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/weapon_specs.h"
#include "world/weapon_view_models.h"

namespace {
// A host world: player 0 at the origin looking along +x, the client's player in play at `opponentAt`.
class HostWorld {
public:
    explicit HostWorld(Vector3 opponentAt = Vector3(20, 0, 0), float gravity = 0) : world_(gravity) {
        g_gameMode = GameMode::Host;
        world_.PlacePlayer(Vector3(0, 0, 0), Vector3(1, 0, 0));
        world_.PlaceOpponent(opponentAt, Vector3(-1, 0, 0));
        g_clientPacket = ClientPacket{};
        g_clientPacket.state = ClientState::InGame;
        g_clientPacket.clientId = 77;
        for (uint32_t& key : g_clientPacket.keys) key = KeyState::Released;
        g_clientPacket.viewDir[0] = -1;
        g_acceptedClientId = 77;
    }
    TestWorld& World() { return world_; }

private:
    TestWorld world_;
};

void Press(int32_t key) { g_clientPacket.keys[key] = KeyState::Pressed; }

std::vector<NetEvent> PostedEvents() {
    std::vector<NetEvent> out;
    for (const NetEvent& e : g_hostPacket.events)
        if (e.kind != NetEventKind::Free) out.push_back(e);
    return out;
}

// An active body moves when pushed; one taken out of the world does not.
bool InWorld(RigidBody& body) {
    const Vector3 before = body.GetPosition();
    body.ApplyImpulse(Vector3(0, 0, 5));
    g_simulator->Advance(0.1f, 1);
    return body.GetPosition().z != before.z;
}

// Player `shooter` fires one ready, loaded shot of the weapon at the other player.
void Fire(int shooter, int weapon) {
    Player& p = g_players[shooter];
    p.weapon = p.shownWeapon = weapon;
    p.ammo[weapon] = 10;
    p.weaponRaise = 1.0f;
    p.fireTimer = g_weaponSpecs[weapon].fireInterval;
    if (shooter == 0) {
        g_fireButton = 1;
        p.UpdateWeapon(true);
        g_fireButton = 0;
    } else {
        g_clientPacket.keys[ClientKeyIndex::Fire] = KeyState::Pressed;
        p.UpdateWeapon(false);
        g_clientPacket.keys[ClientKeyIndex::Fire] = KeyState::Released;
    }
}
}  // namespace

TEST(LanRemotePlayer, ViewEasesTowardTheClientsAndIsNotRenormalised) {
    HostWorld host;
    Player& p = g_players[1];
    p.viewDir = Vector3(1, 0, 0);
    p.pitch = 0.2f;
    g_clientPacket.viewDir[0] = 0;
    g_clientPacket.viewDir[1] = 0.5f;
    g_clientPacket.viewDir[2] = 1;
    g_clientPacket.pitch = -0.3f;
    g_frameTime = 2.0f;  // a fifth of the gap per update
    p.UpdateRemote();
    EXPECT_FLOAT_EQ(p.viewDir.x, 0.8f);
    EXPECT_FLOAT_EQ(p.viewDir.y, 0.1f);
    EXPECT_FLOAT_EQ(p.viewDir.z, 0.2f);
    EXPECT_FLOAT_EQ(p.pitch, 0.1f);
    EXPECT_FLOAT_EQ(p.headPitchDeg, -3.0f);
    EXPECT_EQ(p.flatForward.y, 0);
    EXPECT_FLOAT_EQ(p.flatForward.x, 0.8f);
    // The unfolded heading: a view behind the +z axis's left keeps its full angle.
    p.viewDir = Vector3(-0.1f, 0, -1);
    g_clientPacket.viewDir[0] = -0.1f;
    g_clientPacket.viewDir[1] = 0;
    g_clientPacket.viewDir[2] = -1;
    g_clientPacket.pitch = p.pitch;
    p.UpdateRemote();
    EXPECT_GT(std::fabs(p.yawDeg), 90.0f);
}

TEST(LanRemotePlayer, KeyWordsPushHarderThanTheLocalKeys) {
    HostWorld host(Vector3(0, 0, 30));
    Player& local = g_players[0];
    Player& remote = g_players[1];
    remote.viewDir = Vector3(1, 0, 0);
    g_clientPacket.viewDir[0] = 1;
    remote.SetFlatAxes();
    g_keys['W'] = 1;
    Press(ClientKeyIndex::Forward);
    local.UpdateLocal();
    remote.UpdateRemote();
    g_keys['W'] = 0;
    EXPECT_EQ(remote.moveState, PlayerMoveState::Moving);
    g_simulator->Advance(0.1f, 1);
    EXPECT_NEAR(local.body->GetVelocity().x, 1.25f, 2e-3f);
    EXPECT_NEAR(remote.body->GetVelocity().x, 1.5f, 2e-3f);

    g_clientPacket.keys[ClientKeyIndex::Forward] = KeyState::Released;
    Press(ClientKeyIndex::Back);
    remote.UpdateRemote();
    EXPECT_EQ(remote.moveState, PlayerMoveState::Backing);
    remote.health = 1.0f;
    remote.UpdateRemote();
    EXPECT_EQ(remote.moveState, PlayerMoveState::Dead);
    EXPECT_EQ(remote.deadFlag, 2);
}

TEST(LanRemotePlayer, SwitchWordsActOncePerPressAndSpaceHoldsTheLatch) {
    HostWorld host;
    Player& p = g_players[1];
    p.ammo[2] = 20;
    p.ammo[3] = 70;
    p.weapon = p.shownWeapon = 2;
    Press(ClientKeyIndex::NextWeapon);
    p.UpdateRemote();
    EXPECT_EQ(p.weapon, 3);
    EXPECT_EQ(g_remoteKeyLatch, 1);
    p.weaponRaise = 1.0f;
    p.UpdateRemote();  // still held: no second switch
    EXPECT_EQ(p.weapon, 3);

    // Released while space is held: the latch stays, so a new press does nothing yet.
    g_clientPacket.keys[ClientKeyIndex::NextWeapon] = KeyState::Released;
    Press(ClientKeyIndex::Space);
    p.UpdateRemote();
    EXPECT_EQ(g_remoteKeyLatch, 1);
    g_clientPacket.keys[ClientKeyIndex::Space] = KeyState::Released;
    p.UpdateRemote();
    EXPECT_EQ(g_remoteKeyLatch, 0);
    Press(ClientKeyIndex::PreviousWeapon);
    p.UpdateRemote();
    EXPECT_EQ(p.weapon, 2);

    int switches = 0;
    for (const NetEvent& e : PostedEvents()) switches += e.kind == NetEventKind::WeaponSwitchPlayer1;
    EXPECT_EQ(switches, 2);
}

TEST(LanRemotePlayer, GameTickDrivesItOnlyFromTheAcceptedClientInGame) {
    struct Case {
        const char* name;
        uint32_t state;
        uint32_t clientId;
        bool driven;
    } cases[] = {
        {"accepted client in game", ClientState::InGame, 77, true},
        {"still joining", ClientState::JoinRequested, 77, false},
        {"another client's packet", ClientState::InGame, 78, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostWorld host(Vector3(0, 0, 30));
        g_frameTime = 1.0f;
        g_clientPacket.state = c.state;
        g_clientPacket.clientId = c.clientId;
        Press(ClientKeyIndex::StrafeLeft);
        RunGameTick();
        EXPECT_EQ(g_players[1].strafePush.Length() > 0, c.driven);
    }
}

TEST(LanRemotePlayer, FireWordShootsWithoutTouchingTheGunInView) {
    HostWorld host(Vector3(0, 0, 60));  // out of the line of fire
    std::string error;
    const std::string path = std::string(MORVALEN_GAME_DIR) + "/base/weapon/4.mdl";
    ASSERT_TRUE(g_weaponViewModels[3].Parse(path.c_str(), &error)) << error;
    g_weaponViewModels[3].SelectSequence(WeaponSequence::Idle);
    Fire(1, WeaponId::Gun4);
    EXPECT_EQ(g_players[1].ammo[3], 9);
    EXPECT_EQ(g_players[1].fireTimer, 0);
    EXPECT_EQ(g_weaponViewModels[3].CurrentSequence(), WeaponSequence::Idle);
    Fire(0, WeaponId::Gun4);
    EXPECT_EQ(g_weaponViewModels[3].CurrentSequence(), WeaponSequence::FireRepeat);
    g_weaponViewModels[3].Release();

    // The first gun re-arms when the fire word is released.
    Player& p = g_players[1];
    p.weapon = WeaponId::Gun1;
    p.fireTimer = 0;
    p.UpdateWeapon(false);
    EXPECT_EQ(p.fireTimer, g_weaponSpecs[WeaponId::Gun1].fireInterval);
}

TEST(LanShots, EachPlayersHitBleedsOnItsVictimsScreenAndAKillIsAFrag) {
    struct Case {
        const char* name;
        int shooter;
        float distance;
        float victimHealth;
        bool wall;  // a wall halfway
        float expectedHealth;
        bool frag;
    } cases[] = {
        // The distance counts from the shooter's eye, 2.5 above its body, to the victim's body.
        {"host hits the client's player", 0, 20, 100, false,
         100 - 120 * DamageFalloff(20 * 20 + 2.5f * 2.5f, 22500) * 0.5f, false},
        {"client hits the host's player", 1, 20, 100, false,
         100 - 120 * DamageFalloff(20 * 20 + 2.5f * 2.5f, 22500) * 0.5f, false},
        {"point-blank kill", 0, 8, 50, false, 50 - 60, true},
        {"the client's kill", 1, 8, 50, false, 50 - 60, true},
        {"a wall in front stops the shot", 0, 20, 100, true, 100, false},
        {"a dead player is hit no more", 0, 8, 1.0f, false, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostWorld host(Vector3(c.distance, 0, 0));
        if (c.wall) host.World().SetMap(ShapeBuilder().WallAcrossX(c.distance / 2, 50).Build());
        const int victim = 1 - c.shooter;
        // The shooter looks at the victim.
        g_players[c.shooter].viewDir = Vector3(c.shooter == 0 ? 1.0f : -1.0f, 0, 0);
        g_players[victim].health = c.victimHealth;
        Fire(c.shooter, WeaponId::Gun3);

        EXPECT_NEAR(g_players[victim].health, c.expectedHealth, 1e-3f);
        const bool hit = g_players[victim].health != c.victimHealth;
        EXPECT_EQ(g_hostPacket.frags[c.shooter], c.frag ? 1u : 0u);
        EXPECT_EQ(g_hostPacket.frags[victim], 0u);
        EXPECT_EQ(InWorld(*g_players[victim].body), !c.frag);

        const std::vector<NetEvent> events = PostedEvents();
        ASSERT_GE(events.size(), 1u);
        EXPECT_EQ(events[0].kind, c.shooter * 10 + WeaponId::Gun3);
        EXPECT_EQ(events[0].position.x, g_players[c.shooter].position.x);
        EXPECT_EQ(events[0].position.y, g_players[c.shooter].position.y + 2);
        // The host's hits bleed here; the client's become a hit effect for the client's screen.
        const bool hitEffect = events.size() == 2 && events[1].kind == NetEventKind::HitEffect;
        EXPECT_EQ(hitEffect, hit && c.shooter == 1);
        EXPECT_EQ(g_spawnBloodBurst, hit && c.shooter == 0 ? 1 : 0);
        if (hit) {
            EXPECT_NEAR(g_bloodSpawnPoint.x, c.shooter == 0 ? c.distance - 1 : 1, 1e-3f);
        }
        if (hitEffect) {
            EXPECT_EQ(events[1].position.x, g_bloodSpawnPoint.x);
        }
        // No mark and no smoke in a LAN game, even off a wall.
        EXPECT_EQ(g_spawnImpactSmoke, 0);
        g_spawnBloodBurst = 0;
    }
}

TEST(LanShots, TheOpponentsHitboxTurnsWithItsForwardPush) {
    // A thin plate across the body: square to the shot it is hit, turned edge-on it is missed.
    for (bool edgeOn : {false, true}) {
        SCOPED_TRACE(edgeOn);
        HostWorld host(Vector3(20, 0, 0.5f));
        host.World().SetHitbox(ShapeBuilder().Box(Vector3(-1, -1.5f, -0.05f), Vector3(1, 2.7f, 0.05f)).Build());
        g_players[1].forwardPush = edgeOn ? Vector3(0, 0, 10) : Vector3(10, 0, 0);
        Fire(0, WeaponId::Gun3);
        EXPECT_EQ(g_players[1].health < 100, !edgeOn);
    }
}

TEST(LanEvents, TheQueueTakesTwentyEventsAndDropsTheRest) {
    TestWorld world;
    for (int i = 0; i < 21; ++i) {
        Vector3 at(float(i), 0, 0);
        at.w = 7;
        PostNetEvent(NetEventKind::MovingPlayer0, at);
    }
    for (int i = 0; i < kNetEventCount; ++i) {
        EXPECT_EQ(g_hostPacket.events[i].kind, NetEventKind::MovingPlayer0);
        EXPECT_EQ(g_hostPacket.events[i].position.x, float(i));
        EXPECT_EQ(g_hostPacket.events[i].position.w, 7);
        EXPECT_EQ(g_hostPacket.events[i].handled, 0);
    }
    // A freed slot is taken first.
    g_hostPacket.events[4].kind = NetEventKind::Free;
    g_hostPacket.events[4].handled = 1;
    PostNetEvent(NetEventKind::StillPlayer0, Vector3(99, 0, 0));
    EXPECT_EQ(g_hostPacket.events[4].kind, NetEventKind::StillPlayer0);
    EXPECT_EQ(g_hostPacket.events[4].handled, 0);
    EXPECT_EQ(FirstFreeNetEvent(), nullptr);
}

TEST(LanEvents, TheHostsUpdatesPostMotionAndSwitchesOfBothPlayers) {
    struct Case {
        const char* name;
        float speed;
        int32_t localKind, remoteKind;  // Free: none
    } cases[] = {
        {"standing", 0, NetEventKind::StillPlayer0, NetEventKind::StillPlayer1},
        {"running", 3, NetEventKind::MovingPlayer0, NetEventKind::MovingPlayer1},
        {"between the two speeds", 1.2f, NetEventKind::Free, NetEventKind::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostWorld host(Vector3(0, 0, 30));
        for (int slot = 0; slot < 2; ++slot) {
            g_players[slot].body->ApplyImpulse(Vector3(0, 0, c.speed));
        }
        g_simulator->Advance(0.0001f, 1);
        g_players[0].UpdateLocal();
        g_players[1].UpdateRemote();
        std::vector<int32_t> kinds;
        for (const NetEvent& e : PostedEvents()) kinds.push_back(e.kind);
        std::vector<int32_t> expected;
        if (c.localKind != NetEventKind::Free) expected = {c.localKind, c.remoteKind};
        EXPECT_EQ(kinds, expected);
        for (const NetEvent& e : PostedEvents()) EXPECT_NEAR(e.position.y, 2.0f, 1e-3f);
    }
    // In single player nothing is posted.
    TestWorld world;
    g_keys['E'] = 1;
    g_players[0].ammo[1] = 5;
    g_players[0].UpdateLocal();
    g_keys['E'] = 0;
    EXPECT_TRUE(PostedEvents().empty());
}

TEST(LanEvents, TheHostsSwitchKeyPostsItsEventEvenWithoutANewGun) {
    HostWorld host(Vector3(0, 0, 30));
    Player& p = g_players[0];
    p.weaponRaise = 0.5f;  // a switch under way: the key changes nothing, yet the event goes out
    p.weapon = 2;
    g_keys['Q'] = 1;
    p.UpdateLocal();
    g_keys['Q'] = 0;
    EXPECT_EQ(p.weapon, 2);
    bool posted = false;
    for (const NetEvent& e : PostedEvents()) posted = posted || e.kind == NetEventKind::WeaponSwitchPlayer0;
    EXPECT_TRUE(posted);
}

// Over a long, busy game every packet either side sends is one the other side takes: the readers' ranges
// hold what the game itself produces.
TEST(LanRanges, EveryPacketOfABusyGameIsTaken) {
    HostWorld host(Vector3(0, 1.25f, 12), 4);
    host.World().SetMap(ShapeBuilder().Floor(0, 0, 0, 200).WallAcrossX(30, 40).Build());
    g_hostPacket.state = HostState::InGame;
    g_hostPacket.hostId = 321;
    g_hostPacket.mapNumber = 1;
    for (int frame = 0; frame < 3000; ++frame) {
        SCOPED_TRACE(frame);
        g_frameTime = 0.3f + 0.5f * float(frame % 10);  // up to 4.8, the longest tick
        // The host's player walks, turns, looks up and down, fires and switches guns.
        SetVirtualCursor(true, 320 + (frame * 37) % 61 - 30, 240 + (frame * 53) % 41 - 20);
        g_keys['W'] = frame % 200 < 120;
        g_keys['A'] = frame % 150 < 40;
        g_keys['E'] = frame % 300 < 5;
        g_fireButton = frame % 7 == 0;
        // The client's view turns about and its pitch sweeps the mouse look's limits.
        const float yaw = 0.05f * float(frame), pitch = 1.15f * std::sin(0.013f * float(frame)) - 0.05f;
        const Vector3 view(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
        g_clientPacket.viewDir[0] = view.x;
        g_clientPacket.viewDir[1] = view.y;
        g_clientPacket.viewDir[2] = view.z;
        g_clientPacket.pitch = pitch;
        for (int k = 0; k < kClientKeyCount; ++k)
            g_clientPacket.keys[k] = (frame / (k + 3)) % 3 == 0 ? KeyState::Pressed : KeyState::Released;
        g_clientPacket.clientClock = g_elapsedSeconds;
        RunGameTick();
        PackHostSnapshots();
        g_elapsedSeconds += 0.01f * g_frameTime;

        const std::vector<uint8_t> hostBytes = PacketBytes(g_hostPacket), clientBytes = PacketBytes(g_clientPacket);
        HostPacket hostRead = {};
        ClientPacket clientRead = {};
        ASSERT_TRUE(ReadHostPacket(hostBytes.data(), hostBytes.size(), &hostRead));
        ASSERT_TRUE(ReadClientPacket(clientBytes.data(), clientBytes.size(), &clientRead));
        if (frame % 3 == 0) FreeNetEvents();  // as after a frame with a send
    }
    // The game did what the ranges have to hold: both moved, turned and shot.
    EXPECT_GT(g_players[0].bobPhase, 10);
    EXPECT_GT(g_players[1].bobPhase, 10);
    EXPECT_LT(g_players[0].ammo[2] + g_players[0].ammo[3], 90);
    EXPECT_LT(g_players[1].ammo[2] + g_players[1].ammo[3], 90);
    std::memset(g_keys, 0, sizeof g_keys);
    g_fireButton = 0;
    g_elapsedSeconds = 0;
}
