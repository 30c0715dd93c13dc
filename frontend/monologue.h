#pragma once
#include <cstdint>

#include "audio/sound_effect.h"

// The last mission monologue loaded.
extern SoundEffect g_monologueSound;

// Stops and releases the previous monologue, loads that of mission `level` (1..9; any other level
// loads none), plays it when sound is on, and restarts the menu music silently when music is on. A
// missing file stays silent.
void PlayMonologue(int32_t level);
// Stops and releases the monologue loaded last, if any; at shut-down before the audio context goes.
void ReleaseMonologue();
