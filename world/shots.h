#pragma once

class Player;

// One shot of the player's current weapon, which must be ready and loaded: starts the fire sequence of
// the gun in view (player 0's shots only), spends a round, and resolves the shot against the map and, in
// single player, every monster in play, leaving blood, pools, a bullet mark and smoke; on a LAN host,
// against the other player, posting the events that carry the shot to both machines.
void FireShot(Player& shooter);
