#include "world/net_event_sounds.h"

#include <AL/al.h>

#include "audio/global_sounds.h"
#include "state/lan_packets.h"
#include "world/game_mode.h"

namespace {
bool IsPlaying(const SoundEffect& effect) {
    ALint state = 0;
    alGetSourcei(effect.sourceCopy, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void PlayAt(SoundEffect& effect, const Vector3& at) {
    effect.SetPositionAndVelocity(at.x, at.y, at.z, 0, 0, 0);
    effect.Play();
}

// Plays the event's sound; false for a kind that is not a sound event (the hit effect, a free slot).
bool Sound(const NetEvent& e) {
    SoundEffect* const shots[4] = {&g_shotSound1, &g_shotSound2, &g_shotSound3, &g_shotSound4};
    const int32_t k = e.kind;
    if (k >= NetEventKind::ShotPlayer0 && k <= NetEventKind::ShotPlayer0 + 5) {
        if (k < NetEventKind::ShotPlayer0 + 4) PlayAt(*shots[k - NetEventKind::ShotPlayer0], e.position);
        return true;
    }
    switch (k) {
        case NetEventKind::WeaponSwitchPlayer0:
            PlayAt(g_weaponChangeSound, e.position);
            return true;
        case NetEventKind::MovingPlayer0:
            if (!IsPlaying(g_footstepSound)) g_footstepSound.Play();
            return true;
        case NetEventKind::StillPlayer0:
            if (IsPlaying(g_footstepSound)) g_footstepSound.Stop();
            return true;
        case NetEventKind::WeaponSwitchPlayer1:
        case NetEventKind::MovingPlayer1:
        case NetEventKind::StillPlayer1:
            return true;
        default:
            return k >= NetEventKind::ShotPlayer1 && k <= NetEventKind::ShotPlayer1 + 5;
    }
}
}  // namespace

void PlayNetEventSounds() {
    const bool client = g_gameMode == GameMode::Client;
    for (NetEvent& e : g_hostPacket.events) {
        if (!client && e.handled != 0) continue;
        if (!Sound(e)) continue;
        e.handled = 1;
        if (client) e.kind = NetEventKind::Free;
    }
}
