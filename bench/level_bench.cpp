// A level load and unload of each baked map, and one game tick's physics advance with ten bodies chasing
// the middle of each map. There is no GL context here, so the loads run on a copy of the maps without
// their pictures: the texture uploads are not in these figures.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/seams.h"
#include "tests/support/picture_free_tree.h"
#include "tests/support/temp_dir.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/spawn_points.h"

namespace {

// Enters a scratch game folder holding the baked maps without pictures (made once, removed at exit).
bool EnterMapsWithoutPictures() {
    static TempDir scratch;
    static const bool linked = mkdir(scratch.Path("base").c_str(), 0755) == 0 &&
                               LinkTreeWithoutPictures(std::string(MORVALEN_GAME_DIR) + "/base/maps", scratch.Path("base/maps"));
    SetVirtualCursor(true, 0, 0);
    return linked && chdir(scratch.Root().c_str()) == 0;
}

void StartSinglePlayer() {
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 0;
    g_playerStartPos = Vector3(-70, 3, -107);
    g_playerStartDir = Vector3(1, 0, 0);
    GameSrand(1);
}

void BM_LoadLevel(benchmark::State& state) {
    if (!EnterMapsWithoutPictures()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    StartSinglePlayer();
    const int level = int(state.range(0));
    for (auto _ : state) {
        LoadLevel(level);
        UnloadLevel();
    }
}
BENCHMARK(BM_LoadLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// One tick of a fight: the player, the eight monsters and one more sphere, each pushed toward the middle
// as the monsters push toward the player, then the advance of a 10 ms frame.
void BM_AdvanceTenBodiesOnMap(benchmark::State& state) {
    if (!EnterMapsWithoutPictures()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    StartSinglePlayer();
    LoadLevel(int(state.range(0)));
    std::vector<RigidBody*> bodies{g_players[0].body};
    for (int i = 0; i <= g_lastMonsterIndex; ++i) bodies.push_back(g_monsters[i].body);
    RigidBody* extra = g_simulator->CreateRigidBody();
    extra->AddGeometry()->SetSphereDiameter(2.5f);
    extra->UpdateBoundingInfo();
    bodies.push_back(extra);
    for (size_t b = 0; b < bodies.size(); ++b) {
        const float* p = g_spawnPoints[b % size_t(g_lastSpawnPoint + 1)].position;
        bodies[b]->SetActive(true);
        bodies[b]->SetPosition(Vector3(p[0], p[1], p[2]));
    }
    for (auto _ : state) {
        for (RigidBody* body : bodies) {
            Vector3 at = body->GetPosition();
            Vector3 chase(-at.x, 0, -at.z);
            chase.Normalize();
            body->SetAngularMomentum(Vector3(0, 0, 0));
            body->SetForce(chase * 10.0f);
        }
        g_simulator->Advance(0.028f, 3);
    }
    UnloadLevel();
}
BENCHMARK(BM_AdvanceTenBodiesOnMap)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

}  // namespace
