#pragma once
// The 24 effects that live for the whole run, and the menu music beside them.
#include "audio/sound_effect.h"

extern SoundEffect g_footstepSound;  // the only looping effect
extern SoundEffect g_shotSound1;
extern SoundEffect g_shotSound2;
extern SoundEffect g_shotSound3;
extern SoundEffect g_shotSound4;
extern SoundEffect g_weaponChangeSound;
extern SoundEffect g_monsterDeathSounds[4];
extern SoundEffect g_painSound;
extern SoundEffect g_monsterCrySounds[10];
extern SoundEffect g_pickupSound;
extern SoundEffect g_menuClickSound;
extern SoundEffect g_menuHoverSound;

// Start-up, once an OpenAL context is current: the 24 effects from base/sound/, then the menu
// music opened (looping, streamed, not started). A missing file leaves that sound silent.
void LoadGlobalSounds();
// Shut-down, before the context goes: the 24 effects released in load order, then the music closed.
void ReleaseGlobalSounds();
