#pragma once

// The sounds of a LAN game's events in the host packet: on the host the slots it has not played yet, on
// the client every slot, which is freed once played. The host's player's shots, switches and steps sound
// on both machines, whatever the sound setting; the client's player's events make no sound, and the hit
// effect is left for the blood.
void PlayNetEventSounds();
