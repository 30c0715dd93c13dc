#pragma once
// The pieces of the head-up display (frontend/hud*.cpp), in the order DrawHud draws them. Each sets
// the blending it needs and leaves blending off.
#include <cstdint>

class Player;

// The health the display shows: one that is not a finite number (a LAN packet may carry anything)
// shows as 0.
float ShownHealth(const Player& player);
void DrawHealthGauge(float health);
// The frags of both LAN players (host and client games only).
void DrawNetworkScores();
void DrawHealthNumber(float health);
void DrawWeaponStrip(const Player& player);
// Prints the pick-up messages and runs their timers down.
void DrawPickupMessages();
// Advances the damage overlay and draws it; only while the player's hurt flash is above 0.
void DrawDamageOverlay(float hurtFlash);
// The level-won picture, the death overlay and text, the level-won text and the kill counter.
void DrawLevelOutcome(float health, const Player& player);
void DrawRadar(const Player& player);
