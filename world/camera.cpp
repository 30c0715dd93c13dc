#include "world/camera.h"

#include <AL/al.h>
#include <GL/glu.h>

#include <cmath>

#include "audio/global_sounds.h"
#include "state/frame_state.h"
#include "world/game_mode.h"
#include "world/net_event_sounds.h"
#include "world/player.h"

namespace {
const double kEyeHeight = 2.5;

// The effects of the player's own doing sound where the player stands.
void PlacePlayerSounds() {
    SoundEffect* const atPlayer[] = {&g_footstepSound, &g_shotSound1,         &g_shotSound2, &g_shotSound3,
                                     &g_shotSound4,    &g_weaponChangeSound, &g_painSound,  &g_pickupSound};
    for (SoundEffect* effect : atPlayer)
        effect->SetPositionAndVelocity(g_cameraPos.x, g_cameraPos.y + 2.0f, g_cameraPos.z, 0, 0, 0);
}
}  // namespace

void UpdateCameraAndListener(int32_t, int32_t noAudio) {
    Player& p = g_players[0];
    if (p.hurtFlash > 0) p.hurtFlash -= 0.005f * g_frameTime;

    const Vector3& c = g_cameraPos;
    const Vector3& d = g_cameraDir;
    gluLookAt(c.x, c.y + kEyeHeight + 0.005 * std::sin(2.0 * p.bobPhase), c.z, double(c.x) + d.x,
              double(c.y) + d.y + kEyeHeight, double(c.z) + d.z, 0, 1, 0);
    if (noAudio != 0) return;

    Vector3 heading = p.velocity;
    heading.Normalize();
    const float position[3] = {c.x, c.y, c.z};
    const float velocity[3] = {heading.x, heading.y, heading.z};
    const float orientation[6] = {d.x, d.y, d.z, 0, 1, 0};
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_VELOCITY, velocity);
    alListenerfv(AL_ORIENTATION, orientation);
    if (g_gameMode == GameMode::SinglePlayer) PlacePlayerSounds();
    if (IsLanGame()) PlayNetEventSounds();
}
