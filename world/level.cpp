#include "world/level.h"

#include <cstdio>

#include <AL/al.h>

#include "audio/global_sounds.h"
#include "audio/menu_music.h"
#include "platform/win32.h"
#include "render/effects.h"
#include "render/ms3d_model.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/spawn_points.h"

Ms3dModel* g_mapModel = nullptr;
Ms3dModel* g_lightModel = nullptr;
CollisionModel3D* g_mapCollision = nullptr;
void (*g_startLanHostHook)(uint16_t port) = nullptr;
void (*g_stopLanHook)() = nullptr;

bool LevelFilePath(int32_t level, const char* name, char* out, size_t size) {
    if (size > 0) out[0] = '\0';
    if (level < kFirstLevel || level > kLastLevel) return false;
    int n = std::snprintf(out, size, "base/maps/%d/%s", int(level), name);
    return n > 0 && size_t(n) < size;
}

namespace {
// A new model of the level's file; an empty one when the level has no such file.
Ms3dModel* LoadLevelModel(int32_t level, const char* name) {
    Ms3dModel* model = new Ms3dModel;
    char path[64];
    if (LevelFilePath(level, name, path, sizeof path)) model->Load(path);
    return model;
}
}  // namespace

void StopGameSounds() {
    g_footstepSound.Stop();
    for (SoundEffect* shot : {&g_shotSound1, &g_shotSound2, &g_shotSound3, &g_shotSound4}) shot->Stop();
    g_weaponChangeSound.Stop();
    for (SoundEffect& death : g_monsterDeathSounds) death.Stop();
    g_painSound.Stop();
    for (SoundEffect& cry : g_monsterCrySounds) cry.Stop();
    g_pickupSound.Stop();
}

void LoadLevel(int32_t level) {
    // The menu music stops while the game runs.
    if (g_musicEnabled) {
        alSourcef(g_menuMusic.sourceCopy, AL_GAIN, 0.0f);
        g_menuMusic.Rewind();
    }
    // The previous level's models are only read again once replaced, so they go now.
    delete g_mapCollision;
    g_mapCollision = newCollisionModel3D();
    delete g_mapModel;
    g_mapModel = LoadLevelModel(level, "map.ms3d");
    g_mapModel->LoadMaterialTextures();
    g_mapModel->BuildMapCollision();

    delete g_lightModel;
    g_lightModel = LoadLevelModel(level, "light.ms3d");
    g_lightModel->BuildFaceList();
    g_lightModel->BuildLightList();
    ClearEffectMarks();  // no mark or pool of the previous level survives

    LoadSpawnPoints(level);  // before the physics: the first respawn picks a point
    if (g_gameMode == GameMode::Client) CreateClientPlayers();
    else CreateLevelPhysics();

    for (Prize& prize : g_prizes) prize.kind = PrizeKind::None;
    SetCursorPos(320, 240);  // the point from which the mouse look measures
    g_players[0].weapon = 0;
    if (g_gameMode == GameMode::Host)
        for (Player& p : g_players) p.weapon = p.shownWeapon = 2;

    g_ammoMessageTimer = 0;
    g_healthMessageTimer = 0;
    g_levelKills = 0;
    g_levelEndTimer = 0;
    const bool storyLevel = g_careerMode == 1 && level >= kFirstLevel && level <= kLastLevel;
    g_killTarget = storyLevel ? 5 * level + 10 : 500;
    if (g_gameMode == GameMode::Host && g_startLanHostHook) g_startLanHostHook(kLanPort);
}

void StartLevel(int32_t level) {
    g_screenState = ScreenId::InGame;
    g_playerStartPos = Vector3(-70, 3, -107);
    g_playerStartDir = Vector3(1, 0, 0);
    LoadLevel(level);
}

void UnloadLevel() {
    DestroySimulator(g_simulator);  // none on a LAN client
    g_simulator = nullptr;
    // The simulator took every body with it.
    for (Player& p : g_players) p.body = nullptr;
    for (Monster& m : g_monsters) {
        m.body = nullptr;
        m.team = 0;
    }
    // The models stay as empty objects, so a stray read finds nothing to draw or test.
    delete g_mapModel;
    g_mapModel = new Ms3dModel;
    delete g_lightModel;
    g_lightModel = new Ms3dModel;
    StopGameSounds();
    // Leaving for a menu screen: the music comes back from silence.
    if (g_screenState > 0 && g_musicEnabled) alSourcef(g_menuMusic.sourceCopy, AL_GAIN, 0.0f);
    if (IsLanGame() && g_stopLanHook) g_stopLanHook();
    g_fireButton = 0;
    if (g_musicEnabled) g_menuMusic.Play();
    g_musicFade = -1.5f;
}
