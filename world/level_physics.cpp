#include "world/level_physics.h"

#include <vector>

#include "render/ms3d_model.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

Simulator* g_simulator = nullptr;

void CreateLevelPhysics() {
    SimulatorSizeInfo sizes;
    sizes.rigidBodiesCount = 50;
    sizes.fixedBodiesCount = 0;
    sizes.rigidParticleCount = 0;
    sizes.contactPairsCount = 50;
    sizes.geometriesCount = 50;
    sizes.terrainNodesCount = 400;
    g_simulator = CreateSimulator(sizes, Vector3(0, -4, 0));
    g_simulator->SetMaterial(0, 0.0f, 0.1f);

    if (g_gameMode == GameMode::Host) {
        const Vector3 beside = g_playerStartPos + Vector3(5, 0, 0);
        g_players[1].Init(g_simulator, &beside, &g_playerStartDir, 1);
    }
    g_players[0].Init(g_simulator, &g_playerStartPos, &g_playerStartDir, 0);
    g_players[0].team = 1;
    RespawnPlayer(0);
    if (g_gameMode == GameMode::Host) {
        g_players[0].team = 1;
        g_players[1].team = 2;
        RespawnPlayer(0);
    } else {
        // Parked far below the map, dead, until the monster respawn brings them in.
        for (int i = 0; i <= g_lastMonsterIndex; ++i) {
            g_monsters[i].Init(g_simulator, Vector3(10000, -1000.0f * i, 10000), i);
            g_monsters[i].team = 2;
        }
    }
    BuildTerrainMesh(g_simulator);
}

void CreateClientPlayers() {
    g_playerStartDir = Vector3(1, 0, 0);
    const Vector3 beside = g_playerStartPos + Vector3(5, 0, 0);
    g_players[0].InitWithoutBody(&beside, &g_playerStartDir, 0);
    g_players[0].team = 2;
    g_players[1].InitWithoutBody(&g_playerStartPos, &g_playerStartDir, 1);
    g_players[1].team = 1;
}

void BuildTerrainMesh(Simulator* simulator) {
    const MeshModel& map = *g_mapModel;
    std::vector<Vector3> vertices(size_t(map.vertexCount));
    for (int32_t i = 0; i < map.vertexCount; ++i) {
        const float* p = map.vertices[i].position;
        vertices[size_t(i)] = Vector3(p[0], p[1], p[2]);
    }
    std::vector<TerrainTriangle> triangles;
    triangles.reserve(size_t(map.triangleCount));
    for (int32_t i = 0; i < map.triangleCount; ++i) {
        const int32_t* v = map.triangles[i].vertexIndices;
        triangles.push_back(TerrainTriangle(v[0], v[1], v[2]));
    }
    // The kit keeps its own copy of both arrays.
    simulator->SetTerrainMesh({vertices.data(), map.vertexCount, triangles.data(), map.triangleCount});
}
