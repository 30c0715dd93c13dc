#pragma once

// One tick of a running level: player 0, on a LAN host the client's player, the monsters in single
// player, then the physics world.
// Runs while the modelview matrix holds the identity, before anything of the frame is drawn.
void RunGameTick();
