#pragma once

class Player;

// One shot of the player's current weapon, which must be ready and loaded: starts the fire sequence,
// spends a round, and resolves the shot against the map and, in single player, every monster in play,
// leaving blood, pools, a bullet mark and smoke.
void FireShot(Player& shooter);
