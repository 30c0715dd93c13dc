#pragma once
// The head-up display: everything drawn over the game picture, in the flat 800 x 600 screen.
#include <cstdint>

// The damage overlay's phase (radians, 0..pi) and which of its four pictures shows. Only DrawHud
// advances them and nothing resets them, so each flash starts where the last one stopped.
extern float g_damageFlashPhase;
extern int32_t g_damageFlashImage;

// Last drawing of a game frame: the scene copy with its bloom, then gauges, texts, overlays and the
// radar. Also the only place that runs the pick-up messages and the damage overlay on, so both stand
// still on menu frames. Called with texturing on and blending off; returns with the projection
// restored, the model-view at identity, lighting and the depth test on.
void DrawHud();
