#pragma once
// The menu music and its fade, and the audio steps of every front-end frame.
#include "audio/sound_source.h"

extern SoundSource g_menuMusic;
// Fade-in ramp of the music's gain (clamped to 0..1); from -1.5 it is silent for 3.75 s.
extern float g_musicFade;

// End of the loading phase: starts the music when it is switched on, and restarts the fade.
void StartMenuMusic();
// The audio steps of every front-end frame: resets the listener, places the two menu sounds, and
// except on the Pause screen refills the music and advances its fade by g_frameTime.
void UpdateMenuAudio();
