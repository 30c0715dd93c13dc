// Writes base/maps/N/: the arena (map.ms3d), its lights (light.ms3d) and its spawn points (points/mon.ai).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bake/bake.h"
#include "tools/bake/maps_layouts.h"

namespace {
struct MapPlan {
    float halfSize;
    float ceilingY;  // 0: open to the sky
    void (*build)(MapBuilder& b, std::vector<MapPoint>& spawns);
};

const MapPlan kPlans[] = {
    {140, 0, BuildCourtyard}, {135, 28, BuildWarehouse}, {130, 24, BuildCrypt},        {140, 0, BuildStreet},
    {130, 26, BuildBunker},   {140, 0, BuildArena},      {140, 0, BuildGarden},        {140, 32, BuildStationHall},
    {140, 0, BuildRuinedCourtyard}, {135, 28, BuildColdStore},
};

const float kStartX = -70, kStartZ = -107;  // where a new game puts the player before the first respawn

// Each light is a small flat triangle whose centre is the light.
Ms3dWriterMesh LightModel(const std::vector<Ms3dWriterVertex>& lights) {
    Ms3dWriterMesh mesh;
    int group = mesh.AddGroup("lights", -1);
    const float s[3] = {0, 1, 0}, t[3] = {0, 0, 1};
    for (const Ms3dWriterVertex& p : lights) {
        int a = mesh.AddVertex(p.x - 0.3f, p.y, p.z + 0.2f);
        int b = mesh.AddVertex(p.x + 0.3f, p.y, p.z + 0.2f);
        int c = mesh.AddVertex(p.x, p.y, p.z - 0.4f);
        mesh.AddFlatTriangle(group, a, b, c, s, t);
    }
    return mesh;
}

// Spawn points on flat floor of whole-unit height, clear of walls; refused otherwise so that a layout
// mistake fails the bake instead of trapping a monster.
bool SpawnFile(int level, const MapBuilder& b, const std::vector<MapPoint>& spawns, std::vector<uint8_t>& out) {
    if (spawns.size() < 10 || spawns.size() > 30) {
        std::fprintf(stderr, "bake maps: map %d has %zu spawn points\n", level, spawns.size());
        return false;
    }
    ByteWriter w;
    w.I32(int(spawns.size()) - 1);
    for (const MapPoint& p : spawns) {
        float floorY = b.FloorAt(p.x, p.z);
        float clear = b.Clearance(p.x, p.z, floorY);
        bool whole = std::fabs(floorY - std::round(floorY)) < 1e-3f;
        if ((p.x == 0 && p.z == 0) || p.x != std::round(p.x) || p.z != std::round(p.z) || !whole || clear < 3 ||
            b.OnRamp(p.x, p.z) || std::fabs(p.x) > b.HalfSize() - 3 || std::fabs(p.z) > b.HalfSize() - 3) {
            std::fprintf(stderr, "bake maps: map %d spawn point (%g, %g) is blocked (clearance %g, floor %g)\n", level,
                         p.x, p.z, clear, floorY);
            return false;
        }
        w.I32(int(p.x));
        w.I32(int(std::round(floorY)) + 2);
        w.I32(int(p.z));
        w.I32(0);
    }
    out = w.bytes;
    return true;
}

bool BakeMap(const BakeContext& ctx, int level) {
    const MapPlan& plan = kPlans[level - 1];
    MapBuilder b(plan.halfSize, plan.ceilingY);
    std::vector<MapPoint> spawns;
    plan.build(b, spawns);
    if (!b.Ok()) return false;
    if (b.Clearance(kStartX, kStartZ, 0) < 8 || b.FloorAt(kStartX, kStartZ) != 0) {
        std::fprintf(stderr, "bake maps: map %d has no open floor at the start\n", level);
        return false;
    }
    std::vector<Ms3dWriterVertex> lights = b.LightGrid();
    if (lights.size() < 4 || lights.size() > 200) {
        std::fprintf(stderr, "bake maps: map %d has %zu lights\n", level, lights.size());
        return false;
    }
    std::vector<uint8_t> points;
    if (!SpawnFile(level, b, spawns, points)) return false;

    std::string folder = ctx.gameDir + "/base/maps/" + std::to_string(level);
    return MakeDirs(folder + "/points") && WriteMs3d(folder + "/map.ms3d", b.mesh) &&
           WriteMs3d(folder + "/light.ms3d", LightModel(lights)) && WriteFileBytes(folder + "/points/mon.ai", points) &&
           (level != 7 || BakeGardenTextures(folder));
}

bool BakeMaps(const BakeContext& ctx) {
    bool ok = true;
    for (int level = 1; level <= int(sizeof(kPlans) / sizeof(kPlans[0])); ++level) ok = BakeMap(ctx, level) && ok;
    return ok;
}
}  // namespace

std::string SurfaceTexture(const char* name) { return std::string("base/textures/surfaces/") + name + ".bmp"; }

BAKE_WRITER("maps", 30, BakeMaps);
