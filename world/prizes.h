#pragma once
// What killed monsters drop: ammunition and three sizes of health, lying for 15 s.
#include <cstdint>

namespace PrizeKind {
enum : int32_t { None = -1, Ammo = 0, Health10 = 1, Health15 = 2, Health25 = 3 };
}

struct Prize {
    float position[3];  // where the monster died
    int32_t kind;       // PrizeKind; None marks a free slot
    float lifetime;     // seconds left
};

enum { kPrizeSlotCount = 6 };
extern Prize g_prizes[kPrizeSlotCount];

// Bob and spin of every prize; never reset.
extern float g_prizePhase;
// Set to 1.0 by a pick-up; the head-up display runs them down.
extern float g_ammoMessageTimer;
extern float g_healthMessageTimer;
// Which health message shows: 0 after Health25 or Ammo, 1 after Health15, 2 after Health10.
extern int32_t g_pickupMessageKind;

// One frame of the prizes in single player: draws each live one, ages it, and hands it to player 0
// when the player stands within its reach.
void UpdatePrizes();
