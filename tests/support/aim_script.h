#pragma once
// A player's aim for tests that fight whole levels: the target to turn to and the cursor moves that turn
// the view, through the game's own mouse look (the virtual cursor).
class Monster;
class Player;
struct Vector3;

const float kFiringRange = 40;  // farther off, the shots would only push a monster back

Vector3 Eye(const Player& p);
// The aiming point of a monster: the middle of its hitbox.
Vector3 AimPoint(const Monster& m);
// True when no wall of the map lies between the eye and the point.
bool InSight(const Vector3& eye, const Vector3& point);
// The nearest live monster in sight, else the nearest live one, else null.
Monster* ChooseTarget(const Player& p);
// Moves the cursor to turn the view toward the target by at most 60 pixels on each axis; returns the
// angle still left between the view and the target.
double AimAt(const Player& p, const Vector3& target);
// True when the sights rest on the monster, near enough and in view: the moment to pull the trigger.
bool OnTarget(const Player& p, const Monster& m);
