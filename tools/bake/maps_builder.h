#pragma once
// Arena geometry for the sample maps: floors, boxes, ramps and pillars over an MS3D mesh, plus
// the footprints of what was built, so that lights and spawn points can be placed against it.
#include <string>
#include <vector>

#include "tools/bake/ms3d_writer.h"

struct MapPoint {
    float x, z;
};

// Which way a ramp climbs.
enum MapRise { RiseToPlusX, RiseToMinusX, RiseToPlusZ, RiseToMinusZ };

class MapBuilder {
public:
    // The play area is |x|, |z| < halfSize; ceilingY 0 means open to the sky.
    MapBuilder(float halfSize, float ceilingY);

    // The group drawn with this texture (path relative to the game folder); one group per texture.
    int Surface(const std::string& texture);

    // Horizontal faces: a floor faces up, a ceiling down. Neither is an obstacle.
    void Floor(int surface, float x0, float z0, float x1, float z1, float y);
    void Ceiling(int surface, float x0, float z0, float x1, float z1, float y);
    // An axis-aligned solid; the bottom face is left out when it rests on the ground.
    void Box(int surface, float x0, float z0, float x1, float z1, float y0, float y1);
    // A raised floor: a box whose top can be walked on (reach it by a ramp).
    void Platform(int surface, float x0, float z0, float x1, float z1, float height);
    // A wedge over the rectangle climbing from yLow to yHigh; its high end leans on a platform.
    void Ramp(int surface, float x0, float z0, float x1, float z1, float yLow, float yHigh, MapRise rise);
    // A regular prism standing on y0.
    void Pillar(int surface, float cx, float cz, float radius, float y0, float y1, int sides);
    // A straight slab of the given thickness centred on the segment a-b.
    void Wall(int surface, MapPoint a, MapPoint b, float thickness, float y0, float y1);
    // `count` crates of side `size` in a row along +x from (x, z) on the floor there (build raised floors
    // first), the middle one with a second on top.
    void Crates(int surface, float x, float z, float size, int count);
    // Four walls just outside the play area.
    void Perimeter(int surface, float height, float thickness);

    // Height of what a body standing at (x, z) rests on: ground 0, raised floors, ramps.
    float FloorAt(float x, float z) const;
    bool OnRamp(float x, float z) const;
    // Horizontal distance from (x, z) to the nearest thing a body at floorY bumps into
    // (solids rising more than half a unit above it, ramps, and for a raised floor its own edge).
    float Clearance(float x, float z, float floorY) const;
    // One light for every spot: an even grid 12-20 above the floor, moved off solids.
    std::vector<Ms3dWriterVertex> LightGrid() const;

    float HalfSize() const { return halfSize_; }
    float CeilingY() const { return ceilingY_; }
    bool Ok() const { return ok_; }

    Ms3dWriterMesh mesh;

private:
    struct Solid {
        std::vector<MapPoint> outline;  // convex
        float y0, y1;
        bool walkable;
    };
    struct RampArea {
        float x0, z0, x1, z1, yLow, yHigh;
        MapRise rise;
    };

    void Polygon(int surface, const std::vector<Ms3dWriterVertex>& corners, float nx, float ny, float nz);
    void Grid(int surface, float x0, float z0, float x1, float z1, float y, float ny);
    void PrismFaces(int surface, const std::vector<MapPoint>& outline, float y0, float y1);
    bool InsideSolid(float x, float y, float z, const Solid** hit) const;

    float halfSize_, ceilingY_;
    bool ok_ = true;
    std::vector<std::string> textures_;
    std::vector<Solid> solids_;
    std::vector<RampArea> ramps_;
};
