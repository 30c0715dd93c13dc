#pragma once
// The sample arenas. Each layout builds its geometry and lists its spawn points (x, z on flat floor;
// the first ten are the ones the respawns draw from, so they are spread around the arena).
#include <string>
#include <vector>

#include "tools/bake/maps_builder.h"

// The texture of a shared surface: "concrete", "brick", "metal", ... as the texture baker names them.
std::string SurfaceTexture(const char* name);

void BuildCourtyard(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildWarehouse(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildCrypt(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildStreet(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildBunker(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildArena(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildGarden(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildStationHall(MapBuilder& b, std::vector<MapPoint>& spawns);
void BuildRuinedCourtyard(MapBuilder& b, std::vector<MapPoint>& spawns);  // variant of the courtyard
void BuildColdStore(MapBuilder& b, std::vector<MapPoint>& spawns);        // variant of the warehouse

// Map 7 has textures of its own (grass and hedge), written into its folder.
bool BakeGardenTextures(const std::string& folder);
