#include "frontend/monologue.h"

#include <AL/al.h>

#include <cstdio>

#include "audio/menu_music.h"
#include "state/settings_state.h"

SoundEffect g_monologueSound = {};

namespace {
bool s_monologueLoaded = false;
const float kMonologueMusicFade = -5.0f;  // 12.5 s of menu frames before the music is heard again
}  // namespace

void ReleaseMonologue() {
    if (!s_monologueLoaded) return;
    g_monologueSound.Stop();
    g_monologueSound.Release();
    s_monologueLoaded = false;
}

void PlayMonologue(int32_t level) {
    ReleaseMonologue();
    if (level >= 1 && level <= 9) {
        char name[32];
        std::snprintf(name, sizeof name, ".\\base\\monologs\\%d.wav", int(level));
        g_monologueSound.Load(name, false);
        s_monologueLoaded = true;
    }
    if (g_soundEnabled == 1 && s_monologueLoaded) g_monologueSound.Play();
    if (g_musicEnabled == 1) {
        alSourcef(g_menuMusic.sourceCopy, AL_GAIN, 0.0f);
        g_menuMusic.Rewind();
        g_musicFade = kMonologueMusicFade;
        g_menuMusic.Play();
    }
}
