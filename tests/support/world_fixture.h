#pragma once
// A small single-player world for the game-rule tests: a simulator without gravity unless asked, player 0
// with a body, hand-made map and hitbox shapes, and every global the rules read set to a quiet default.
#include <array>
#include <vector>

#include "math/vector3.h"
#include "tests/support/ms3d_fixture.h"

class Monster;
class Player;

// Quads and boxes gathered into one group without material.
class ShapeBuilder {
public:
    // The quad faces along (b - a) x (c - a).
    ShapeBuilder& Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    // A level floor square, facing up.
    ShapeBuilder& Floor(float y, float centreX, float centreZ, float half);
    // An upright square in the plane x = const, facing -x (toward a shooter on the low side).
    ShapeBuilder& WallAcrossX(float x, float half);
    // An axis-aligned box, faces outward.
    ShapeBuilder& Box(Vector3 low, Vector3 high);
    Ms3dFixture Build() const;

private:
    std::vector<std::array<float, 3>> vertices_;
    std::vector<std::array<uint16_t, 3>> triangles_;
};

class TestWorld {
public:
    explicit TestWorld(float gravity = 0);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // The level's map: drawn model, shot collision and terrain.
    void SetMap(const Ms3dFixture& map);
    // Both monster hitboxes and the opponent's from one shape, in model coordinates.
    void SetHitbox(const Ms3dFixture& box);
    // Player 0 with a fresh body at the place, looking along viewDir; the camera copies it.
    Player& PlacePlayer(Vector3 at, Vector3 viewDir);
    // Monster i in play (team 2) with a body at the place; chaseDir points at +z.
    Monster& PlaceMonster(int i, Vector3 at, float health = 100);
    // For a LAN host (g_gameMode set first): player 1 in play with a body at the place and full health.
    Player& PlaceOpponent(Vector3 at, Vector3 viewDir);
    // Spawn points 0..n-1 loaded, each with the given ready timer.
    void SetSpawnPoints(const std::vector<Vector3>& points, float readyTimer);
    // One shot of the weapon by player 0, made ready and loaded first.
    static void Shoot(int weapon);
};
