#include "audio/global_sounds.h"

#include "audio/menu_music.h"

SoundEffect g_footstepSound;
SoundEffect g_shotSound1;
SoundEffect g_shotSound2;
SoundEffect g_shotSound3;
SoundEffect g_shotSound4;
SoundEffect g_weaponChangeSound;
SoundEffect g_monsterDeathSounds[4];
SoundEffect g_painSound;
SoundEffect g_monsterCrySounds[10];
SoundEffect g_pickupSound;
SoundEffect g_menuClickSound;
SoundEffect g_menuHoverSound;

namespace {
struct GlobalSoundFile {
    SoundEffect* effect;
    const char* path;
    bool loop;
};

// Load and release order.
const GlobalSoundFile kGlobalSoundFiles[24] = {
    {&g_footstepSound, "base/sound/steps.wav", true},
    {&g_shotSound1, "base/sound/gun1.wav", false},
    {&g_shotSound2, "base/sound/gun2.wav", false},
    {&g_shotSound3, "base/sound/gun3.wav", false},
    {&g_shotSound4, "base/sound/gun4.wav", false},
    {&g_weaponChangeSound, "base/sound/change.wav", false},
    {&g_monsterDeathSounds[0], "base/sound/mon1.wav", false},
    {&g_monsterDeathSounds[1], "base/sound/mon2.wav", false},
    {&g_monsterDeathSounds[2], "base/sound/mon3.wav", false},
    {&g_monsterDeathSounds[3], "base/sound/mon4.wav", false},
    {&g_painSound, "base/sound/pain.wav", false},
    {&g_monsterCrySounds[0], "base/sound/krik0.wav", false},
    {&g_monsterCrySounds[1], "base/sound/krik1.wav", false},
    {&g_monsterCrySounds[2], "base/sound/krik2.wav", false},
    {&g_monsterCrySounds[3], "base/sound/krik3.wav", false},
    {&g_monsterCrySounds[4], "base/sound/krik4.wav", false},
    {&g_monsterCrySounds[5], "base/sound/krik5.wav", false},
    {&g_monsterCrySounds[6], "base/sound/krik6.wav", false},
    {&g_monsterCrySounds[7], "base/sound/krik7.wav", false},
    {&g_monsterCrySounds[8], "base/sound/krik8.wav", false},
    {&g_monsterCrySounds[9], "base/sound/krik9.wav", false},
    {&g_pickupSound, "base/sound/object2.wav", false},
    {&g_menuClickSound, "base/sound/menu1.wav", false},
    {&g_menuHoverSound, "base/sound/menu2.wav", false},
};
}  // namespace

void LoadGlobalSounds() {
    for (const GlobalSoundFile& f : kGlobalSoundFiles) f.effect->Load(f.path, f.loop);
    g_menuMusic.Open("base/music/menu.ogg", true, true);
}

void ReleaseGlobalSounds() {
    for (const GlobalSoundFile& f : kGlobalSoundFiles) f.effect->Release();
    g_menuMusic.Close();
}
