#include "audio/menu_music.h"

#include <AL/al.h>

#include "audio/global_sounds.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"

SoundSource g_menuMusic;
float g_musicFade = -1.5f;

void StartMenuMusic() {
    if (g_musicEnabled) g_menuMusic.Play();
    g_musicFade = -1.5f;
}

void UpdateMenuAudio() {
    const ALfloat orientation[6] = {0, 0, 1, 0, 1, 0};  // facing +z, up +y
    alListener3f(AL_POSITION, 0, 0, 0);
    alListener3f(AL_VELOCITY, 1, 0, 0);
    alListenerfv(AL_ORIENTATION, orientation);
    g_menuClickSound.SetPositionAndVelocity(0, 2, 0, 0, 0, 0);
    g_menuHoverSound.SetPositionAndVelocity(0, 2, 0, 0, 0, 0);
    if (g_screenState == ScreenId::Pause) return;
    g_menuMusic.Update();
    g_musicFade += 0.004f * g_frameTime;
    float gain = g_musicFade < 0 ? 0 : g_musicFade > 1 ? 1 : g_musicFade;
    alSourcef(g_menuMusic.sourceCopy, AL_GAIN, gain);
}
