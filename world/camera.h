#pragma once
// Where the view stands and looks: the local player's position and view direction, copied at the
// start of its update (so the picture lags the body by one update).
#include <cstdint>

#include "math/vector3.h"

extern Vector3 g_cameraPos;
extern Vector3 g_cameraDir;

// Decays player 0's hurt flash and places the camera at its eye. Unless noAudio, also places the
// listener and the sounds that always sound at the player, and in a LAN game plays the host packet's
// events. The first argument has no effect.
void UpdateCameraAndListener(int32_t unused, int32_t noAudio);
