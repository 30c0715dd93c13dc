#pragma once
// The two LAN packets as plain records in memory, and the event queue the host's game code fills. Their
// byte layout on the wire is lan/'s (lan/packet_wire.h), which writes g_hostPacket on a host and
// g_clientPacket on a client, and reads the other one in. The game world posts events and reads the
// client's keys; the camera, the blood effect and the head-up display read the host packet.
#include <cstdint>

#include "math/vector3.h"

enum : uint16_t { kLanPort = 2000 };
// The ids a program draws for itself (the renderer's g_networkId) and sends as host or client id.
enum : uint32_t { kFirstNetworkId = 1, kLastNetworkId = 998 };

// The host's side of the handshake (HostPacket state).
namespace HostState {
enum : uint32_t { Idle = 1, WaitingForClient = 200, ClientAccepted = 300, InGame = 400 };
}
// The client's side (ClientPacket state).
namespace ClientState {
enum : uint32_t { Idle = 1, Searching = 50, JoinRequested = 100, InGame = 400 };
}
namespace KeyState {
enum : uint32_t { Released = 1, Pressed = 2 };
}
// The client's keys in its packet, with the keys that press them.
namespace ClientKeyIndex {
enum : int32_t {
    Forward = 0,         // W or Up
    Back = 1,            // S or Down
    StrafeLeft = 2,      // A or Left
    StrafeRight = 3,     // D or Right
    Fire = 4,            // the left mouse button
    Space = 5,           // the space bar
    NextWeapon = 6,      // E
    PreviousWeapon = 7,  // Q
};
}
enum { kClientKeyCount = 8 };

// What a host event tells the client. A shot's kind is its shooter's base plus the weapon (0..3).
namespace NetEventKind {
enum : int32_t {
    Free = -1,
    ShotPlayer0 = 0,
    ShotPlayer1 = 10,
    WeaponSwitchPlayer0 = 21,
    MovingPlayer0 = 22,
    StillPlayer0 = 23,
    HitEffect = 24,
    WeaponSwitchPlayer1 = 31,
    MovingPlayer1 = 32,
    StillPlayer1 = 33,
};
}

// One player as the host runs it: copies of the Player fields of the same names.
struct PlayerSnapshot {
    float health;
    float deathTimer;
    float animTimer;
    float pitch;
    Vector3 position;
    Vector3 viewDir;  // the host's own player only; zero in the client's record
    Vector3 flatForward;
    Vector3 strafeAxis;
    Vector3 forwardPush;
    Vector3 velocity;
    Vector3 strafePush;
    float bobPhase;
    uint8_t spareFlag1;
    int32_t spareWord1;
    float weaponRaise;
    float fireTimer;
    int32_t weapon;
    int32_t shownWeapon;
    float raiseOffset;
    float recoilPhase;
    int32_t ammo[10];
    uint8_t spareFlag2;
    int32_t spareWord2;
    float hurtFlash;
    int32_t alive;
    int32_t moveState;
    int32_t deadFlag;
    float headPitchDeg;
    float yawDeg;
};

// A sound or effect the host's game code posts for both machines.
struct NetEvent {
    int32_t kind;  // NetEventKind; Free marks an empty slot
    Vector3 position;
    uint8_t handled;  // 1 once the host has played it itself
};

enum { kNetEventCount = 20 };

// Host to client, twenty times a second.
struct HostPacket {
    uint32_t state;              // HostState
    PlayerSnapshot players[2];   // 0: the host's player, 1: the client's player as the host runs it
    float clientClockEcho;       // clientClock of the last client packet the host received
    float hostClock;             // the host's g_elapsedSeconds when packed
    uint32_t hostId;             // the host's network id
    uint32_t mapNumber;          // the level the host plays
    uint32_t frags[2];           // kills scored by the host's player and by the client's
    NetEvent events[kNetEventCount];
};

// Client to host: its keys and view.
struct ClientPacket {
    uint32_t state;    // ClientState
    float viewDir[3];  // the client's own player's view direction
    float pitch;
    float clientClock;    // the client's g_elapsedSeconds when packed
    float hostClockEcho;  // hostClock of the last host packet the client received
    uint32_t keys[kClientKeyCount];  // KeyState by ClientKeyIndex
    uint32_t clientId;    // the client's network id
};

// Host: built here and sent; client: the last host packet taken in.
extern HostPacket g_hostPacket;
// Client: built here and sent; host: the last client packet taken in.
extern ClientPacket g_clientPacket;
// Host: 1 after a send in this frame; the frame function clears it and frees the event slots.
extern uint8_t g_hostSentThisFrame;
// Host: the id of the client it accepted, -1 while none. Written by the host's LAN step, read by the game
// tick, which drives the client's player only from that client's packets.
extern int32_t g_acceptedClientId;

// The first free event slot, or null when all 20 are taken.
NetEvent* FirstFreeNetEvent();
// Host: an event in the first free slot, not yet played; dropped when every slot is taken.
void PostNetEvent(int32_t kind, const Vector3& position);
// Every slot free.
void FreeNetEvents();
