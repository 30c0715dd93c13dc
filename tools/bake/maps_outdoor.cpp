// The open-air arenas: courtyard (and its ruined variant), street, raised-centre arena, garden.
#include <cmath>
#include <cstdint>

#include "tools/bake/image_writer.h"
#include "tools/bake/maps_layouts.h"

namespace {
const float kPi = 3.14159265f;

// A courtyard: colonnades, a fountain and corner towers. The ruined variant swaps the north terrace for a
// raised plaza round the fountain, breaks some columns and leaves rubble about.
void Courtyard(MapBuilder& b, std::vector<MapPoint>& spawns, bool ruined) {
    int floor = b.Surface(SurfaceTexture(ruined ? "dirt" : "tiles"));
    int wall = b.Surface(SurfaceTexture(ruined ? "rock" : "brick"));
    int column = b.Surface(SurfaceTexture(ruined ? "brick" : "plaster"));
    int stone = b.Surface(SurfaceTexture(ruined ? "concrete" : "rock"));
    int crate = b.Surface(SurfaceTexture("crate"));
    int wood = b.Surface(SurfaceTexture("planks"));
    int paving = b.Surface(SurfaceTexture("concrete"));

    b.Floor(floor, -140, -140, 140, 140, 0);
    b.Perimeter(wall, 22, 3);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            b.Box(wall, sx < 0 ? -140 : 120, sz < 0 ? -140 : 120, sx < 0 ? -120 : 140, sz < 0 ? -120 : 140, 0, 30);

    // Colonnades on the east, west and south sides, with a beam along their tops.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 5; ++i) {
            float z = -80.0f + 40.0f * i;
            bool broken = ruined && (i + side) % 3 == 0;
            b.Pillar(column, 100.0f * side, z, 2.5f, 0, broken ? 7.0f : 18.0f, 8);
        }
        if (!ruined) b.Box(column, 100.0f * side - 2.5f, -82.5f, 100.0f * side + 2.5f, 82.5f, 18, 20);
    }
    for (int i = -1; i <= 1; ++i) b.Pillar(column, 40.0f * i, -100, 2.5f, 0, ruined && i == 1 ? 5.0f : 18.0f, 8);
    if (!ruined) b.Box(column, -42.5f, -102.5f, 42.5f, -97.5f, 18, 20);

    if (ruined) {
        // A plaza two units up, four ramps, the fountain on it.
        b.Platform(paving, -30, -30, 30, 30, 2);
        b.Ramp(paving, 30, -8, 46, 8, 0, 2, RiseToMinusX);
        b.Ramp(paving, -46, -8, -30, 8, 0, 2, RiseToPlusX);
        b.Ramp(paving, -8, 30, 8, 46, 0, 2, RiseToMinusZ);
        b.Ramp(paving, -8, -46, 8, -30, 0, 2, RiseToPlusZ);
        b.Pillar(stone, 0, 0, 10, 2, 3.2f, 8);
        b.Pillar(column, 0, 0, 2.5f, 3.2f, 7, 8);
        // Rubble: fallen column drums and stone blocks.
        b.Wall(stone, {60, 70}, {74, 78}, 4, 0, 3);
        b.Wall(stone, {-70, 40}, {-58, 30}, 3, 0, 2.5f);
        b.Box(stone, 40, -60, 47, -54, 0, 3);
        b.Box(stone, -120, 60, -114, 66, 0, 3);
        b.Crates(crate, 60, -70, 4, 3);
        b.Crates(crate, 100, 110, 4, 2);
        b.Crates(crate, -50, 105, 4, 3);
        spawns = {{-115, -60}, {30, -120}, {115, 50}, {-60, 95}, {60, -25}, {-45, -70},
                  {115, -85}, {-120, 105}, {12, 18}, {40, 60}, {-90, -125}, {85, 15}};
        return;
    }

    // The fountain in the middle and benches round it.
    b.Pillar(stone, 0, 0, 14, 0, 1.2f, 8);
    b.Pillar(column, 0, 0, 3, 1.2f, 6, 8);
    for (int s = -1; s <= 1; s += 2) {
        b.Box(wood, 24.0f * s - 1, -6, 24.0f * s + 1, 6, 0, 1);
        b.Box(wood, -6, 24.0f * s - 1, 6, 24.0f * s + 1, 0, 1);
    }

    // A terrace along the north wall, reached by a ramp at each end.
    b.Platform(paving, -70, 110, 70, 140, 3);
    b.Ramp(paving, -92, 110, -70, 140, 0, 3, RiseToPlusX);
    b.Ramp(paving, 70, 110, 92, 140, 0, 3, RiseToMinusX);
    b.Box(wood, -44, 126, -36, 134, 3, 5);
    b.Box(wood, 36, 126, 44, 134, 3, 5);

    // Market stalls: a counter, four posts and an awning.
    const MapPoint stalls[] = {{-60, 30}, {60, 40}, {-20, -60}, {65, -95}};
    for (const MapPoint& c : stalls) {
        b.Box(wood, c.x - 5, c.z - 2, c.x + 5, c.z + 1, 0, 1.2f);
        for (int sx = -1; sx <= 1; sx += 2)
            for (int sz = -1; sz <= 1; sz += 2) b.Pillar(wood, c.x + 5.5f * sx, c.z + 3.5f * sz, 0.3f, 0, 7, 6);
        b.Box(crate, c.x - 6, c.z - 4, c.x + 6, c.z + 4, 7, 7.4f);
    }

    // Planters along the south wall and crates here and there.
    b.Box(wood, -20, -136, -8, -132, 0, 2);
    b.Box(wood, 8, -136, 20, -132, 0, 2);
    b.Crates(crate, 50, -70, 4, 3);
    b.Crates(crate, -40, 50, 4, 2);
    b.Crates(crate, 103, -124, 4, 1);
    b.Crates(crate, -128, 16, 5, 1);
    spawns = {{-115, -60}, {30, -120}, {115, 50}, {-60, 95}, {60, -25}, {-45, -30},
              {115, -85}, {-120, 105}, {0, 125}, {40, 60}, {-90, -125}, {85, 15}};
}

}  // namespace

void BuildCourtyard(MapBuilder& b, std::vector<MapPoint>& spawns) { Courtyard(b, spawns, false); }
void BuildRuinedCourtyard(MapBuilder& b, std::vector<MapPoint>& spawns) { Courtyard(b, spawns, true); }

// A street: a road between raised sidewalks, a row of buildings with alleys to the north, a car park
// to the south, a bus stranded across the road.
void BuildStreet(MapBuilder& b, std::vector<MapPoint>& spawns) {
    int road = b.Surface(SurfaceTexture("asphalt"));
    int walk = b.Surface(SurfaceTexture("concrete"));
    int brick = b.Surface(SurfaceTexture("brick"));
    int plaster = b.Surface(SurfaceTexture("plaster"));
    int metal = b.Surface(SurfaceTexture("metal"));
    int crate = b.Surface(SurfaceTexture("crate"));

    b.Floor(road, -140, -140, 140, 140, 0);
    b.Perimeter(brick, 24, 3);
    // Sidewalks with a kerb a third of a unit high.
    b.Platform(walk, -140, 25, 140, 55, 0.3f);
    b.Platform(walk, -140, -45, 140, -25, 0.3f);

    // Buildings and the alleys between them.
    b.Box(brick, -140, 55, -90, 140, 0, 30);
    b.Box(plaster, -78, 55, -30, 140, 0, 26);
    b.Box(brick, -18, 55, 40, 140, 0, 34);
    b.Box(plaster, 52, 55, 140, 140, 0, 28);
    b.Box(metal, -70, 51, -40, 55, 7, 7.6f);  // shop awnings
    b.Box(metal, 60, 51, 100, 55, 7, 7.6f);
    b.Crates(crate, -88, 100, 4, 2);
    b.Crates(crate, 42, 80, 4, 1);

    // Lamp posts along the kerbs.
    for (int i = 0; i < 6; ++i) {
        float x = -100.0f + 40.0f * i;
        b.Pillar(metal, x, 28, 0.4f, 0.3f, 12, 6);
        b.Pillar(metal, x + 20, -28, 0.4f, 0.3f, 12, 6);
    }

    // The bus, concrete barriers and a car on the road.
    b.Wall(metal, {-40, -10}, {-12, 8}, 5, 0, 6);
    b.Box(walk, 40, -14, 46, -13, 0, 1.2f);
    b.Box(walk, 60, 8, 66, 9, 0, 1.2f);
    b.Box(metal, 90, -6, 99, -1.5f, 0, 2.5f);
    b.Box(metal, 92, -5.5f, 96, -2, 2.5f, 4);

    // Parked cars: body and cabin.
    const MapPoint cars[] = {{-110, -126}, {-40, -126}, {-25, -126}, {20, -126}, {60, -126},
                             {100, -126}, {-100, -80}, {40, -80}, {85, -80}};
    for (const MapPoint& c : cars) {
        b.Box(metal, c.x - 2.25f, c.z - 4.5f, c.x + 2.25f, c.z + 4.5f, 0, 2.5f);
        b.Box(metal, c.x - 2, c.z - 2.5f, c.x + 2, c.z + 1.5f, 2.5f, 4);
    }
    b.Box(plaster, 90, -70, 110, -55, 0, 6);  // a kiosk
    b.Crates(crate, -10, -90, 4, 3);

    spawns = {{-110, -100}, {-30, -100}, {60, -105}, {110, 10}, {-110, -10}, {20, 15},
              {-70, 10}, {0, -60}, {120, -110}, {70, -60}, {-30, -70}, {110, -20}};
}

// An arena with chamfered corners, a raised centre reached by four ramps, columns and a ring of low cover.
void BuildArena(MapBuilder& b, std::vector<MapPoint>& spawns) {
    int sand = b.Surface(SurfaceTexture("dirt"));
    int rock = b.Surface(SurfaceTexture("rock"));
    int brick = b.Surface(SurfaceTexture("brick"));
    int stage = b.Surface(SurfaceTexture("concrete"));
    int wood = b.Surface(SurfaceTexture("planks"));

    b.Floor(sand, -140, -140, 140, 140, 0);
    b.Perimeter(rock, 20, 3);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            b.Wall(rock, {140.0f * sx, 85.0f * sz}, {85.0f * sx, 140.0f * sz}, 3, 0, 20);

    b.Platform(stage, -28, -28, 28, 28, 4);
    b.Ramp(stage, 28, -8, 52, 8, 0, 4, RiseToMinusX);
    b.Ramp(stage, -52, -8, -28, 8, 0, 4, RiseToPlusX);
    b.Ramp(stage, -8, 28, 8, 52, 0, 4, RiseToMinusZ);
    b.Ramp(stage, -8, -52, 8, -28, 0, 4, RiseToPlusZ);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) b.Pillar(brick, 20.0f * sx, 20.0f * sz, 2, 4, 12, 8);

    for (int k = 0; k < 8; ++k) {
        float a = (22.5f + 45.0f * k) * kPi / 180, h = 10 * kPi / 180;
        b.Wall(wood, {75 * std::cos(a - h), 75 * std::sin(a - h)}, {75 * std::cos(a + h), 75 * std::sin(a + h)}, 1.5f,
               0, 2.2f);
        float c = 45.0f * k * kPi / 180;
        b.Pillar(brick, 105 * std::cos(c), 105 * std::sin(c), 3, 0, 20, 8);
    }
    spawns = {{-60, -120}, {60, -120}, {120, -40}, {120, 40}, {40, 120}, {-40, 120},
              {-120, 40}, {-120, -40}, {0, 14}, {50, 50}, {-50, -50}, {-50, 50}, {50, -50}};
}

// A walled garden: a cross of paths, a ring path, hedges and hedged beds, trees, a pavilion in the middle.
void BuildGarden(MapBuilder& b, std::vector<MapPoint>& spawns) {
    int grass = b.Surface("base/maps/7/grass.bmp");
    int hedge = b.Surface("base/maps/7/hedge.bmp");
    int path = b.Surface(SurfaceTexture("tiles"));
    int gravel = b.Surface(SurfaceTexture("concrete"));
    int brick = b.Surface(SurfaceTexture("brick"));
    int wood = b.Surface(SurfaceTexture("planks"));
    int column = b.Surface(SurfaceTexture("plaster"));
    int soil = b.Surface(SurfaceTexture("dirt"));

    b.Floor(grass, -140, -140, 140, 140, 0);
    b.Perimeter(brick, 14, 3);
    // Paths: the cross, and a ring a little higher so the two never share a plane.
    b.Platform(path, -140, -6, 140, 6, 0.15f);
    b.Platform(path, -6, 6, 6, 140, 0.15f);
    b.Platform(path, -6, -140, 6, -6, 0.15f);
    b.Platform(gravel, -48, 40, 48, 48, 0.25f);
    b.Platform(gravel, -48, -48, 48, -40, 0.25f);
    b.Platform(gravel, 40, -40, 48, 40, 0.25f);
    b.Platform(gravel, -48, -40, -40, 40, 0.25f);

    // The pavilion: a wooden floor with four ramps and four columns.
    b.Platform(wood, -14, -14, 14, 14, 1.5f);
    b.Ramp(wood, 14, -5, 22, 5, 0.15f, 1.5f, RiseToMinusX);
    b.Ramp(wood, -22, -5, -14, 5, 0.15f, 1.5f, RiseToPlusX);
    b.Ramp(wood, -5, 14, 5, 22, 0.15f, 1.5f, RiseToMinusZ);
    b.Ramp(wood, -5, -22, 5, -14, 0.15f, 1.5f, RiseToPlusZ);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) b.Pillar(column, 11.0f * sx, 11.0f * sz, 0.8f, 1.5f, 10, 8);

    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            // Hedges along the outside of the ring path, broken where the paths cross.
            b.Wall(hedge, {52.0f * sx, 52.0f * sz}, {12.0f * sx, 52.0f * sz}, 3, 0, 6);
            b.Wall(hedge, {52.0f * sx, 52.0f * sz}, {52.0f * sx, 12.0f * sz}, 3, 0, 6);
            // A hedged bed with a gap in each side, soil and a tree inside.
            float cx = 88.0f * sx, cz = 80.0f * sz, h = 16;
            b.Wall(hedge, {cx - h, cz - h}, {cx - 5, cz - h}, 3, 0, 6);
            b.Wall(hedge, {cx + 5, cz - h}, {cx + h, cz - h}, 3, 0, 6);
            b.Wall(hedge, {cx - h, cz + h}, {cx - 5, cz + h}, 3, 0, 6);
            b.Wall(hedge, {cx + 5, cz + h}, {cx + h, cz + h}, 3, 0, 6);
            b.Wall(hedge, {cx - h, cz - h + 1.5f}, {cx - h, cz - 5}, 3, 0, 6);
            b.Wall(hedge, {cx - h, cz + 5}, {cx - h, cz + h - 1.5f}, 3, 0, 6);
            b.Wall(hedge, {cx + h, cz - h + 1.5f}, {cx + h, cz - 5}, 3, 0, 6);
            b.Wall(hedge, {cx + h, cz + 5}, {cx + h, cz + h - 1.5f}, 3, 0, 6);
            b.Box(soil, cx - 5, cz - 5, cx + 5, cz + 5, 0, 0.8f);
            b.Pillar(wood, cx, cz, 1, 0.8f, 9, 6);
            b.Box(hedge, cx - 4, cz - 4, cx + 4, cz + 4, 8, 13);
            // Trees along the cross path and a bench beside it.
            b.Pillar(wood, 28.0f * sx, 110.0f * sz, 1, 0, 9, 6);
            b.Box(hedge, 28.0f * sx - 4, 110.0f * sz - 4, 28.0f * sx + 4, 110.0f * sz + 4, 8, 13);
            b.Box(wood, 110.0f * sx - 6, 10.0f * sz - 0.8f, 110.0f * sx + 6, 10.0f * sz + 0.8f, 0, 1);
        }
    spawns = {{-110, -40}, {-40, -110}, {40, -110}, {110, -40}, {110, 40}, {40, 110},
              {-40, 110}, {-110, 40}, {-30, -30}, {30, 30}, {30, -30}, {-30, 30}};
}

namespace {
// Seamless picture: noise on a lattice that wraps at the picture's edges.
struct TileNoise {
    uint32_t state;
    std::vector<float> lattice;
    int cells;
    TileNoise(uint32_t seed, int cellCount) : state(seed), lattice(size_t(cellCount) * cellCount), cells(cellCount) {
        for (float& v : lattice) {
            state = state * 1664525u + 1013904223u;
            v = float(state >> 8) / float(1u << 24);
        }
    }
    float At(float u, float v) const {  // u, v in cells
        int x0 = int(std::floor(u)), y0 = int(std::floor(v));
        float fx = u - x0, fy = v - y0;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto L = [&](int x, int y) { return lattice[size_t(((y % cells) + cells) % cells) * cells + ((x % cells) + cells) % cells]; };
        float a = L(x0, y0) + (L(x0 + 1, y0) - L(x0, y0)) * fx;
        float c = L(x0, y0 + 1) + (L(x0 + 1, y0 + 1) - L(x0, y0 + 1)) * fx;
        return a + (c - a) * fy;
    }
};

BakeImage GreenPicture(uint32_t seed, float base[3], float spread[3], int fineCells) {
    const int size = 256;
    TileNoise coarse(seed, 8), fine(seed + 1, fineCells), grain(seed + 2, 128);
    BakeImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float n = 0.35f * coarse.At(x * 8.0f / size, y * 8.0f / size) +
                      0.45f * fine.At(x * float(fineCells) / size, y * float(fineCells) / size) +
                      0.2f * grain.At(x * 128.0f / size, y * 128.0f / size);
            uint8_t c[3];
            for (int k = 0; k < 3; ++k) {
                float v = base[k] + spread[k] * (n - 0.5f) * 2;
                c[k] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            }
            image.Set(x, y, c[0], c[1], c[2]);
        }
    return image;
}
}  // namespace

bool BakeGardenTextures(const std::string& folder) {
    float grassBase[3] = {70, 120, 45}, grassSpread[3] = {25, 40, 20};
    float hedgeBase[3] = {35, 85, 30}, hedgeSpread[3] = {25, 50, 20};
    return WriteBmp(folder + "/grass.bmp", GreenPicture(7001, grassBase, grassSpread, 64)) &&
           WriteBmp(folder + "/hedge.bmp", GreenPicture(7002, hedgeBase, hedgeSpread, 32));
}
