// One game tick on each baked map with the eight monsters alive and the player firing a shot every tick:
// the player's update and shot (the map segment, eight hitbox rays), the monsters' thinking and the
// physics advance. Prints the median time of a tick.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/seams.h"
#include "render/mdl_model.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/picture_free_tree.h"
#include "tests/support/temp_dir.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/game_tick.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"
#include "world/weapon_specs.h"

namespace {
const int kBakedMaps = 10;

// The baked maps, monsters and objects linked into a scratch folder without their pictures, so the
// level loads without a GL context.
class PictureFreeGameDir {
public:
    PictureFreeGameDir() {
        mkdir(dir_.Path("base").c_str(), 0755);
        for (const char* folder : {"maps", "monsters", "objects"})
            LinkTreeWithoutPictures(std::string(MORVALEN_GAME_DIR) + "/base/" + folder, dir_.Path("base/") + folder);
        char* cwd = getcwd(nullptr, 0);
        previous_ = cwd ? cwd : ".";
        std::free(cwd);
        if (chdir(dir_.Root().c_str()) != 0) previous_.clear();
    }
    ~PictureFreeGameDir() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) previous_.clear();
    }

private:
    TempDir dir_;
    std::string previous_;
};

// Every monster back in play at a spawn point of the level, with full health.
void BringInEveryMonster() {
    for (int i = 0; i <= g_lastMonsterIndex; ++i) {
        const SpawnPoint& point = g_spawnPoints[i % (g_lastSpawnPoint + 1)];
        g_monsters[i].Respawn(Vector3(point.position[0], point.position[1], point.position[2]));
    }
}

void BM_GameTickWithEightMonsters(benchmark::State& state) {
    PictureFreeGameDir dir;
    for (int i = 0; i < 8; ++i) {
        std::string error;
        g_monsterModels[i].Parse(("base/monsters/monster" + std::to_string(i) + ".mdl").c_str(), &error);
    }
    LoadMonsterAssets();
    FillWeaponSpecs();
    SetVirtualCursor(true, 320, 240);
    GameSrand(7);
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 0;
    g_difficulty = Difficulty::Normal;
    g_soundEnabled = 0;
    g_screenState = ScreenId::InGame;
    g_playerStartPos = Vector3(-70, 3, -107);
    g_playerStartDir = Vector3(1, 0, 0);
    LoadLevel(int32_t(state.range(0)));
    BringInEveryMonster();
    g_frameTime = 1.0f;

    Player& p = g_players[0];
    std::vector<double> ticks;
    int tick = 0;
    for (auto _ : state) {
        // Aim at the next monster and fire the fastest gun; nobody dies, so all eight stay in play.
        Monster& target = g_monsters[tick++ % 8];
        Vector3 aim = target.body->GetPosition() - (p.position + Vector3(0, 2.5f, 0));
        aim.Normalize();
        p.viewDir = aim;
        p.health = 100;
        p.weapon = p.shownWeapon = WeaponId::Gun4;
        p.ammo[WeaponId::Gun4] = 100;
        p.weaponRaise = 1.0f;
        p.fireTimer = 1.0f;
        g_fireButton = 1;
        for (int i = 0; i <= g_lastMonsterIndex; ++i)
            if (g_monsters[i].health <= 50) g_monsters[i].health = 100;

        const auto start = std::chrono::steady_clock::now();
        RunGameTick();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        ticks.push_back(spent.count() * 1e6);
    }
    UnloadLevel();
    for (MdlModel& model : g_monsterModels) model.Release();
    SetVirtualCursor(false);
    g_fireButton = 0;

    std::sort(ticks.begin(), ticks.end());
    if (!ticks.empty()) state.counters["median_us"] = ticks[ticks.size() / 2];
}
BENCHMARK(BM_GameTickWithEightMonsters)->DenseRange(1, kBakedMaps)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
