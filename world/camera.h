#pragma once
// The camera and the listener, placed where the view stands and looks (state/camera_state.h).
#include <cstdint>

#include "state/camera_state.h"

// Decays player 0's hurt flash and places the camera at its eye. Unless noAudio, also places the
// listener and the sounds that always sound at the player. The first argument has no effect.
void UpdateCameraAndListener(int32_t unused, int32_t noAudio);
