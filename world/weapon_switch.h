#pragma once
#include <cstdint>

class Player;

// One weapon-switch key: acts when held with its latch clear, in game, while the player lives. Lowers
// the gun (or restarts a switch under way) and picks the next or previous weapon with ammunition.
// True when the key acted, whether or not a new weapon was picked.
bool ApplyWeaponSwitchKey(Player& player, bool held, bool next, uint8_t& latch);
