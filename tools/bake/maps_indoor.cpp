// The roofed arenas: warehouse (and its cold-store variant), crypt, bunker, station hall.
#include "tools/bake/maps_layouts.h"

namespace {
// Shelving rows, a loading dock with two ramps, an office in one corner, loose crates and barrels.
// The cold store turns the rows across the hall and moves the dock to the east wall.
void Warehouse(MapBuilder& b, std::vector<MapPoint>& spawns, bool coldStore) {
    const float w = 135, roof = 28;
    int floor = b.Surface(SurfaceTexture(coldStore ? "tiles" : "concrete"));
    int wall = b.Surface(SurfaceTexture(coldStore ? "plaster" : "metal"));
    int ceiling = b.Surface(SurfaceTexture(coldStore ? "plaster" : "metal"));
    int steel = b.Surface(SurfaceTexture("metal"));
    int crate = b.Surface(SurfaceTexture("crate"));
    int dock = b.Surface(SurfaceTexture("concrete"));
    int office = b.Surface(SurfaceTexture(coldStore ? "brick" : "plaster"));
    int wood = b.Surface(SurfaceTexture("planks"));

    b.Floor(floor, -w, -w, w, w, 0);
    b.Ceiling(ceiling, -w, -w, w, w, roof);
    b.Perimeter(wall, roof, 3);

    const float rows[] = {-105, -75, -45, 45, 75, 105};
    for (float r : rows) {
        if (coldStore) {
            // Racks across the hall, each broken by a gangway in the middle.
            if (r < -100 || r > 100) continue;
            b.Box(crate, -80, r - 3, -8, r + 3, 0, 8);
            b.Box(crate, 8, r - 3, 95, r + 3, 0, 8);
        } else {
            b.Box(crate, r - 3, -80, r + 3, -10, 0, 8);
            b.Box(crate, r - 3, 10, r + 3, 80, 0, 8);
        }
    }
    for (int i = -2; i <= 2; ++i)
        for (int s = -1; s <= 1; s += 2) {
            float a = 25.0f * s, c = 45.0f * i;
            if (coldStore) b.Box(steel, c - 1.25f, a - 1.25f, c + 1.25f, a + 1.25f, 0, roof);
            else b.Box(steel, a - 1.25f, c - 1.25f, a + 1.25f, c + 1.25f, 0, roof);
        }

    if (coldStore) {
        b.Platform(dock, 105, -60, w, 60, 4);
        b.Ramp(dock, 81, -12, 105, 12, 0, 4, RiseToPlusX);
        b.Ramp(dock, 105, -84, w, -60, 0, 4, RiseToPlusZ);
        b.Crates(crate, 115, 30, 4, 3);
        b.Box(office, -w, 100, -100, w, 0, 10);
        b.Crates(crate, -20, -30, 4, 3);
        b.Crates(crate, 30, 100, 5, 2);
        b.Crates(crate, -60, 110, 4, 1);
        b.Pillar(steel, -10, 60, 1.2f, 0, 3, 8);
        b.Pillar(steel, -7, 62.5f, 1.2f, 0, 3, 8);
        b.Box(wood, 50, -110, 60, -100, 0, 1.5f);  // pallets
        b.Box(wood, -110, -10, -100, 0, 0, 1.5f);
        spawns = {{-120, -110}, {0, -118}, {70, -30}, {-110, -35}, {0, 90}, {100, 35},
                  {-115, 5}, {30, -20}, {120, 0}, {60, 0}, {-30, 30}, {-30, 120}};
        return;
    }
    b.Platform(dock, -60, 105, 60, w, 4);
    b.Ramp(dock, -12, 81, 12, 105, 0, 4, RiseToPlusZ);
    b.Ramp(dock, 60, 105, 84, w, 0, 4, RiseToMinusX);
    b.Crates(crate, 30, 120, 4, 2);
    b.Crates(crate, -50, 122, 4, 3);
    b.Box(office, 100, -w, w, -105, 0, 10);
    b.Box(steel, -22, -10, -12, 20, 0, 8);  // a container in the middle aisle
    b.Box(crate, -10, -40, -5, -35, 0, 5);
    b.Crates(crate, 6, -60, 4, 1);
    b.Crates(crate, -20, 50, 4, 3);
    b.Pillar(steel, 15, 30, 1.2f, 0, 3, 8);
    b.Pillar(steel, 17.5f, 32.5f, 1.2f, 0, 3, 8);
    b.Pillar(steel, 13, 33, 1.2f, 0, 3, 8);
    b.Box(wood, -120, -125, -110, -115, 0, 1.5f);
    b.Box(wood, 110, 20, 120, 30, 0, 1.5f);
    spawns = {{-100, -115}, {0, -110}, {85, -105}, {-60, 0}, {0, 70}, {120, 95},
              {-120, 0}, {30, -20}, {0, 120}, {60, 0}, {-30, -70}, {-110, 100}};
}

}  // namespace

void BuildWarehouse(MapBuilder& b, std::vector<MapPoint>& spawns) { Warehouse(b, spawns, false); }
void BuildColdStore(MapBuilder& b, std::vector<MapPoint>& spawns) { Warehouse(b, spawns, true); }

// A crypt: a vaulted chamber of four corner walls round an altar dais, an outer ambulatory with
// square piers, round columns inside, sarcophagi along the walls.
void BuildCrypt(MapBuilder& b, std::vector<MapPoint>& spawns) {
    const float w = 130, roof = 24;
    int floor = b.Surface(SurfaceTexture("tiles"));
    int rock = b.Surface(SurfaceTexture("rock"));
    int vault = b.Surface(SurfaceTexture("plaster"));
    int stone = b.Surface(SurfaceTexture("concrete"));
    int brick = b.Surface(SurfaceTexture("brick"));

    b.Floor(floor, -w, -w, w, w, 0);
    b.Ceiling(vault, -w, -w, w, w, roof);
    b.Perimeter(rock, roof, 3);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            b.Wall(rock, {61.5f * sx, 60.0f * sz}, {28.0f * sx, 60.0f * sz}, 3, 0, roof);
            b.Wall(rock, {60.0f * sx, 58.5f * sz}, {60.0f * sx, 28.0f * sz}, 3, 0, roof);
            b.Pillar(vault, 35.0f * sx, 35.0f * sz, 2.5f, 0, roof, 12);
        }
    const float piers[][2] = {{-95, -95}, {-95, -30}, {-95, 30}, {-95, 95}, {95, -95}, {95, -30},
                              {95, 30},   {95, 95},   {-30, -95}, {30, -95}, {-30, 95}, {30, 95}};
    for (const auto& p : piers) b.Box(brick, p[0] - 2, p[1] - 2, p[0] + 2, p[1] + 2, 0, roof);

    b.Platform(stone, -12, -12, 12, 12, 2);
    b.Ramp(stone, 12, -6, 22, 6, 0, 2, RiseToMinusX);
    b.Ramp(stone, -22, -6, -12, 6, 0, 2, RiseToPlusX);
    b.Ramp(stone, -6, 12, 6, 22, 0, 2, RiseToMinusZ);
    b.Ramp(stone, -6, -22, 6, -12, 0, 2, RiseToPlusZ);
    b.Box(rock, -3, -1.5f, 3, 1.5f, 2, 4.5f);  // the altar

    // Burial niches along the outer walls, a tomb in some of them.
    for (float x : {-75.0f, -10.0f, 55.0f}) b.Box(rock, x - 1, 112, x + 1, w, 0, roof);
    for (float x : {-45.0f, 15.0f, 75.0f}) b.Box(rock, x - 1, -w, x + 1, -112, 0, roof);
    for (float z : {-80.0f, 70.0f}) b.Box(rock, -w, z - 1, -112, z + 1, 0, roof);
    for (float z : {-70.0f, 80.0f}) b.Box(rock, 112, z - 1, w, z + 1, 0, roof);
    b.Box(stone, -45, 120, -38, 124, 0, 2.5f);
    b.Box(stone, 25, 120, 32, 124, 0, 2.5f);
    b.Box(stone, 40, -124, 47, -120, 0, 2.5f);
    b.Box(stone, 120, -100, 124, -93, 0, 2.5f);
    b.Box(stone, -124, 85, -120, 92, 0, 2.5f);
    b.Box(stone, -112, -70, -108, -63, 0, 2.5f);
    b.Box(stone, 108, 55, 112, 62, 0, 2.5f);
    b.Box(stone, -20, 108, -13, 112, 0, 2.5f);
    b.Box(stone, 40, -112, 47, -108, 0, 2.5f);
    b.Box(stone, -50, -40, -43, -36, 0, 2.5f);
    spawns = {{-110, -85}, {0, -110}, {110, -20}, {20, 110}, {-110, 30}, {45, -15},
              {-40, 20}, {110, 85}, {-60, 110}, {20, -100}, {-100, -10}, {100, 10}};
}

// A bunker: thick walls splitting the hall into rooms, a command platform, sandbag cover, piers.
void BuildBunker(MapBuilder& b, std::vector<MapPoint>& spawns) {
    const float w = 130, roof = 26;
    int floor = b.Surface(SurfaceTexture("concrete"));
    int wall = b.Surface(SurfaceTexture("concrete"));
    int ceiling = b.Surface(SurfaceTexture("rock"));
    int sand = b.Surface(SurfaceTexture("dirt"));
    int steel = b.Surface(SurfaceTexture("metal"));
    int crate = b.Surface(SurfaceTexture("crate"));
    int brick = b.Surface(SurfaceTexture("brick"));

    b.Floor(floor, -w, -w, w, w, 0);
    b.Ceiling(ceiling, -w, -w, w, w, roof);
    b.Perimeter(wall, roof, 3);
    b.Box(brick, -w, 43.5f, -50, 46.5f, 0, roof);
    b.Box(brick, -20, 43.5f, 70, 46.5f, 0, roof);
    b.Box(brick, 100, 43.5f, w, 46.5f, 0, roof);
    b.Box(brick, 38.5f, 75, 41.5f, w, 0, roof);
    b.Box(brick, -40, -46.5f, 70, -43.5f, 0, roof);
    for (float x : {-85.0f, -20.0f, 20.0f, 85.0f}) b.Box(wall, x - 1.5f, -1.5f, x + 1.5f, 1.5f, 0, roof);

    b.Platform(steel, 80, 90, w, w, 4);
    b.Ramp(steel, 56, 100, 80, 120, 0, 4, RiseToPlusX);
    b.Box(steel, 110, 122, 126, 127, 4, 6.5f);

    // Sandbag nests and lines.
    b.Box(sand, -15, -80, 15, -77.5f, 0, 2.5f);
    b.Box(sand, -15, -95, -12.5f, -80, 0, 2.5f);
    b.Box(sand, 12.5f, -95, 15, -80, 0, 2.5f);
    b.Wall(sand, {-110, 10}, {-95, 25}, 2.5f, 0, 2.5f);
    b.Wall(sand, {95, -15}, {110, -30}, 2.5f, 0, 2.5f);
    b.Wall(sand, {-60, 80}, {-40, 80}, 2.5f, 0, 2.5f);
    b.Wall(sand, {50, -70}, {50, -95}, 2.5f, 0, 2.5f);

    b.Crates(crate, -40, -120, 4, 3);
    b.Crates(crate, 90, 60, 4, 2);
    b.Crates(crate, -120, 110, 5, 1);
    b.Pillar(steel, -30, 110, 1.2f, 0, 3, 8);
    b.Pillar(steel, -27.5f, 112.5f, 1.2f, 0, 3, 8);
    b.Pillar(steel, 120, -120, 1.2f, 0, 3, 8);
    spawns = {{-100, -100}, {30, -115}, {100, -100}, {110, 10}, {-110, -10}, {40, 0},
              {-40, 20}, {-90, 90}, {10, 100}, {105, 110}, {70, -80}, {-60, -20}};
}

// A station hall: a concourse with two rows of columns, a raised platform beside the track with a train
// standing at it, benches and a ticket counter.
void BuildStationHall(MapBuilder& b, std::vector<MapPoint>& spawns) {
    const float w = 140, roof = 32;
    int floor = b.Surface(SurfaceTexture("tiles"));
    int wall = b.Surface(SurfaceTexture("plaster"));
    int ceiling = b.Surface(SurfaceTexture("plaster"));
    int edge = b.Surface(SurfaceTexture("concrete"));
    int ballast = b.Surface(SurfaceTexture("dirt"));
    int steel = b.Surface(SurfaceTexture("metal"));
    int wood = b.Surface(SurfaceTexture("planks"));
    int brick = b.Surface(SurfaceTexture("brick"));

    b.Floor(floor, -w, -w, w, 108, 0);
    b.Floor(ballast, -w, 108, w, w, 0);
    b.Ceiling(ceiling, -w, -w, w, w, roof);
    b.Perimeter(wall, roof, 3);

    b.Platform(edge, -100, 70, 100, 108, 3);
    b.Ramp(edge, -122, 70, -100, 108, 0, 3, RiseToPlusX);
    b.Ramp(edge, 100, 70, 122, 108, 0, 3, RiseToMinusX);
    b.Ramp(edge, -10, 48, 10, 70, 0, 3, RiseToPlusZ);
    for (float z : {117.0f, 123.0f}) b.Box(steel, -w, z - 0.2f, w, z + 0.2f, 0, 0.25f);  // rails
    b.Box(steel, -90, 114, -10, 128, 0, 9);  // the train
    b.Box(steel, -10, 116, 0, 126, 0, 8);

    for (int i = 0; i < 6; ++i) {
        float x = -100.0f + 40.0f * i;
        b.Pillar(brick, x, 35, 2, 0, roof, 12);
        b.Pillar(brick, x, -35, 2, 0, roof, 12);
    }
    for (float x : {-80.0f, -40.0f, 40.0f, 80.0f}) b.Pillar(steel, x, 89, 0.8f, 3, roof, 8);

    b.Box(wood, -20, -100, 20, -92, 0, 4);  // ticket counter
    b.Box(wall, -20, -104, 20, -100, 0, 10);
    b.Box(steel, -30, -140, 30, -138, 14, 20);  // departures board
    for (int s = -1; s <= 1; s += 2) {
        b.Box(wood, 30.0f * s - 10, -11, 30.0f * s + 10, -9, 0, 1.2f);
        b.Box(wood, 30.0f * s - 10, 9, 30.0f * s + 10, 11, 0, 1.2f);
        b.Box(wood, 70.0f * s - 1, -70, 70.0f * s + 1, -55, 0, 1.2f);
    }
    b.Pillar(steel, 0, 0, 3, 0, 10, 8);  // information column
    b.Box(wood, -100, -70, -90, -62, 0, 5);  // kiosks
    b.Box(wood, 95, 5, 105, 13, 0, 5);
    b.Box(steel, -60, -122, -54, -118, 0, 2);  // luggage trolleys
    b.Box(steel, 100, -60, 106, -56, 0, 2);
    spawns = {{-110, -110}, {-30, -120}, {110, -110}, {120, -20}, {-120, 20}, {-80, 0},
              {80, -5}, {0, 89}, {-60, -60}, {60, 60}, {-120, -60}, {60, -80}};
}
