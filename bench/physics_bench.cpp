// Physics kit and collision model: one game tick's advance with ten bodies on a hilly terrain of 3200
// triangles, and ray casts against the same triangles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "world/collision_model.h"
#include "world/physics_kit.h"

namespace {

const int kCells = 40;          // 40 x 40 cells, two triangles each
const float kCellSize = 4.0f;   // a 160 x 160 arena
const float kHalf = kCells * kCellSize / 2;

float GroundHeight(float x, float z) { return 1.5f * std::sin(x * 0.15f) * std::cos(z * 0.11f); }

struct Ground {
    std::vector<Vector3> vertices;
    std::vector<TerrainTriangle> triangles;

    Ground() {
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i) {
                float x = i * kCellSize - kHalf, z = j * kCellSize - kHalf;
                vertices.push_back(Vector3(x, GroundHeight(x, z), z));
            }
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
                triangles.push_back(TerrainTriangle(a, c, b));
                triangles.push_back(TerrainTriangle(b, c, d));
            }
    }
};

std::unique_ptr<CollisionModel3D> GroundModel() {
    Ground ground;
    std::unique_ptr<CollisionModel3D> model(newCollisionModel3D());
    for (const TerrainTriangle& t : ground.triangles) {
        const Vector3 &a = ground.vertices[t.indices[0]], &b = ground.vertices[t.indices[1]],
                      &c = ground.vertices[t.indices[2]];
        model->AppendTriangle(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
    }
    model->CloseMesh();
    return model;
}

void BM_AdvanceTenBodies(benchmark::State& state) {
    Ground ground;
    SimulatorSizeInfo sizes;
    sizes.rigidBodiesCount = 50;
    sizes.contactPairsCount = 50;
    sizes.geometriesCount = 50;
    Simulator* simulator = CreateSimulator(sizes, Vector3(0, -4, 0));
    simulator->SetMaterial(0, 0.0f, 0.1f);
    simulator->SetTerrainMesh(TerrainMesh{ground.vertices.data(), (int)ground.vertices.size(),
                                          ground.triangles.data(), (int)ground.triangles.size()});
    RigidBody* bodies[10];
    for (int i = 0; i < 10; ++i) {
        bodies[i] = simulator->CreateRigidBody();
        bodies[i]->AddGeometry()->SetSphereDiameter(2.5f);
        bodies[i]->UpdateBoundingInfo();
        bodies[i]->SetPosition(Vector3(-40.0f + 9 * i, 5, 10.0f * (i % 3) - 10));
    }
    // Let them land first, so the loop measures bodies rolling on the ground.
    for (int i = 0; i < 200; ++i) simulator->Advance(0.028f, 3);

    int tick = 0;
    for (auto _ : state) {
        // Each body chases a point that circles the middle, as the monsters chase the player.
        float angle = tick++ * 0.01f;
        Vector3 target(30 * std::cos(angle), 0, 30 * std::sin(angle));
        for (RigidBody* body : bodies) {
            body->SetAngularMomentum(Vector3(0, 0, 0));
            Vector3 chase = target - body->GetPosition();
            chase.y = 0;
            chase.Normalize();
            body->SetForce(chase * 10);
        }
        simulator->Advance(0.028f, 3);
        benchmark::DoNotOptimize(bodies[0]->GetPosition());
    }
    DestroySimulator(simulator);
}
BENCHMARK(BM_AdvanceTenBodies);

void BM_FloorRayOnTerrain(benchmark::State& state) {
    std::unique_ptr<CollisionModel3D> model = GroundModel();
    const float down[3] = {0, -1, 0};
    int ray = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        float origin[3] = {(ray * 37 % 150) - 75.0f, 5, (ray * 53 % 150) - 75.0f};
        ++ray;
        hits += model->CastRay(origin, down, 0, 11);
        float point[3];
        model->ReadHitPoint(point);
        benchmark::DoNotOptimize(point);
    }
    state.counters["hit share"] = benchmark::Counter(double(hits) / double(ray ? ray : 1));
}
BENCHMARK(BM_FloorRayOnTerrain);

// A shot: a long horizontal ray across the whole terrain, which meets the hills somewhere along it.
void BM_LongRayAcrossTerrain(benchmark::State& state) {
    std::unique_ptr<CollisionModel3D> model = GroundModel();
    int ray = 0;
    for (auto _ : state) {
        float angle = ray++ * 0.1f;
        float origin[3] = {0, 0.5f, 0};
        float direction[3] = {std::cos(angle), -0.01f, std::sin(angle)};
        benchmark::DoNotOptimize(model->CastRay(origin, direction, 0, 150));
    }
}
BENCHMARK(BM_LongRayAcrossTerrain);

void BM_HitboxRayPlaced(benchmark::State& state) {
    std::unique_ptr<CollisionModel3D> box(newCollisionModel3D());
    // A 24-triangle figure: two stacked boxes.
    for (float base : {0.0f, 1.5f}) {
        float lo = base, hi = base + 1.5f;
        float c[8][3];
        for (int i = 0; i < 8; ++i) {
            c[i][0] = (i & 1) ? 0.6f : -0.6f;
            c[i][1] = (i & 2) ? hi : lo;
            c[i][2] = (i & 4) ? 0.4f : -0.4f;
        }
        const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
        for (const int* f : faces) {
            box->AppendTriangle(c[f[0]][0], c[f[0]][1], c[f[0]][2], c[f[1]][0], c[f[1]][1], c[f[1]][2],
                                c[f[2]][0], c[f[2]][1], c[f[2]][2]);
            box->AppendTriangle(c[f[0]][0], c[f[0]][1], c[f[0]][2], c[f[2]][0], c[f[2]][1], c[f[2]][2],
                                c[f[3]][0], c[f[3]][1], c[f[3]][2]);
        }
    }
    box->CloseMesh();
    const float origin[3] = {0, 1.5f, 0};
    const float direction[3] = {1, 0, 0};
    int shot = 0;
    for (auto _ : state) {
        // Placed as the shot code places a hitbox: moved to the monster, turned to its heading.
        float yaw = (shot++ % 360) * 3.14159265f / 180;
        float c = std::cos(yaw), s = std::sin(yaw);
        const float matrix[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 20, 0, 0, 1};
        box->SetWorldMatrix(matrix);
        benchmark::DoNotOptimize(box->CastRay(origin, direction, 0, 150));
    }
}
BENCHMARK(BM_HitboxRayPlaced);

}  // namespace
