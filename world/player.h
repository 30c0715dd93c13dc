#pragma once
#include <cstdint>

#include "math/vector3.h"

class RigidBody;
class Simulator;

namespace PlayerMoveState {
enum : int32_t { Still = 0, Moving = 1, Backing = 2, Dead = 4 };
}

// The mouse look keeps the pitch (radians) within these; a LAN peer's pitch is taken only near them.
constexpr float kHighestPitch = 1.1f;
constexpr float kLowestPitch = -1.2f;

// One human player: element 0 of g_players plays at this machine, element 1 is the other player of a
// LAN game. The fields keep this order; the LAN snapshot carries most of them.
class Player {
public:
    int32_t slot = 0;
    float health = 0;
    float deathTimer = 0;
    float animTimer = 0;
    float pitch = 0;
    Vector3 position;
    Vector3 viewDir;
    Vector3 flatForward;
    Vector3 strafeAxis;
    Vector3 forwardPush;
    Vector3 velocity;
    Vector3 strafePush;
    float bobPhase = 0;
    int32_t team = 0;
    uint8_t spareFlag1 = 0;
    int32_t spareWord1 = 0;
    float weaponRaise = 1.0f;
    float fireTimer = 0;
    int32_t weapon = 0;
    int32_t shownWeapon = 0;
    float raiseOffset = 0;
    float recoilPhase = 0;
    uint8_t spareFlag2 = 0;
    int32_t spareWord2 = 0;
    float hurtFlash = 0;
    int32_t ammo[10] = {};
    RigidBody* body = nullptr;  // owned by the level's simulator; none on a LAN client
    int32_t alive = 0;
    int32_t moveState = PlayerMoveState::Still;
    int32_t deadFlag = 0;
    float headPitchDeg = 0;
    float yawDeg = 0;

    // With a sphere in the simulator (single player and host); slot 1 waits inactive until it spawns.
    void Init(Simulator* simulator, const Vector3* startPosition, const Vector3* direction, int32_t newSlot);
    // For the two players of a LAN client, which has no simulator.
    void InitWithoutBody(const Vector3* startPosition, const Vector3* direction, int32_t newSlot);
    // Puts the body on a ready spawn point, facing the origin, with full health and fresh ammunition.
    void Respawn(int32_t unusedSlot);

    // Turns the view by the cursor's motion since the last call and puts the cursor back at (320, 240).
    void MouseLook();
    // The player at this machine, once per game tick: camera, keys, mouse, gun, body and speed.
    void UpdateLocal();
    // On a LAN host, the client's player from the last client packet: view, key words, gun, body and speed.
    void UpdateRemote();
    // The gun: switch animation, fire test and shot. local: the trigger is this machine's fire button and
    // the gun in view is this player's; otherwise the trigger is the client packet's fire word.
    void UpdateWeapon(bool local);

    // Parts of the updates. The flat axes follow viewDir; the pushes follow the movement keys; the head
    // angles (degrees, for the snapshot) follow the pitch and the heading of the flat view.
    void SetFlatAxes();
    void SetHeadAngles(double (*heading)(Vector3, Vector3));
    void SetMovePushes(bool left, bool right, bool forward, bool back);
    // Reads the body back and drives it with the pushes; returns the force set.
    Vector3 StepBody(float forceScale);
    // Brakes a body above top speed, and hard when it is not pushed.
    void LimitSpeed(const Vector3& force);
};

extern Player g_players[2];
// The remote player's weapon-switch latch: set when a switch word acts, cleared once the client holds
// none of space, next and previous weapon.
extern uint8_t g_remoteKeyLatch;

// Respawns by game mode: the host respawns the given player, single player always player 0, a client none.
void RespawnPlayer(int32_t slot);
