// A player back in play: at a spawn point, facing the middle of the map, with full health and the
// ammunition the mode and the mission hand out.
#include "audio/global_sounds.h"
#include "platform/random.h"
#include "state/campaign_state.h"
#include "state/settings_state.h"
#include "world/game_mode.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/player_internal.h"
#include "world/spawn_points.h"

namespace {
const int kSpawnDraws = 100;

// The spawn point a respawn uses: drawn among the first ten until a draw finds a ready one, counting only
// points the level's file gave (records above them belong to an earlier map). After kSpawnDraws fruitless
// draws, the loaded point that has waited longest. -1 when the level has no points.
int ChooseSpawnPoint() {
    const int candidates = g_lastSpawnPoint < 9 ? g_lastSpawnPoint + 1 : 10;
    if (candidates <= 0) return -1;
    for (int draw = 0; draw < kSpawnDraws; ++draw) {
        const int k = GameRand() % 10;
        if (k < candidates && g_spawnPoints[k].readyTimer > 5.0f) return k;
    }
    int longest = 0;
    for (int k = 1; k < candidates; ++k)
        if (g_spawnPoints[k].readyTimer > g_spawnPoints[longest].readyTimer) longest = k;
    return longest;
}
}  // namespace

void Player::Respawn(int32_t) {
    if (body) body->SetActive(true);
    // With no point at all the body stays where it is, still facing as before.
    const int k = ChooseSpawnPoint();
    if (k >= 0) {
        SpawnPoint& point = g_spawnPoints[k];
        point.readyTimer = 0;
        const Vector3 at(point.position[0], point.position[1], point.position[2]);
        if (body) body->SetPosition(at);
        // Facing the middle of the map; from right above it there is no such direction, and a zero view
        // would blind the shots.
        viewDir = Vector3(-at.x, 0, -at.z);
        viewDir.Normalize();
        if (viewDir.Length() == 0) viewDir = Vector3(1, 0, 0);
    }
    pitch = 0;
    health = 100;
    deathTimer = 0;
    animTimer = 0;

    SetAmmo(*this, 400, 50, 30, 50);
    if (g_careerMode == 1) {  // the story hands out the heavier guns level by level
        if (g_levelNumber < 6) ammo[3] = 0;
        if (g_levelNumber < 4) ammo[2] = 0;
        if (g_levelNumber < 2) ammo[1] = 0;
    }
    g_levelKills = 0;
    g_levelEndTimer = 0;

    alive = 1;
    SetWeaponsReady(*this);
    deadFlag = 0;
    moveState = PlayerMoveState::Still;
    if (g_soundEnabled == 1) g_pickupSound.Play();
}

void RespawnPlayer(int32_t slot) {
    if (g_gameMode == GameMode::Host) {
        Player& p = g_players[slot];
        p.Respawn(slot);
        SetAmmo(p, 0, 0, 20, 70);
        p.weapon = p.shownWeapon = 2;
    } else if (g_gameMode == GameMode::SinglePlayer) {
        g_players[0].Respawn(slot);
    }
}
