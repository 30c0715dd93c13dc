#pragma once

class Simulator;

// The level's physics world (single player and LAN host); null while no level runs and on a LAN client.
extern Simulator* g_simulator;

// The simulator with the players, in single player the eight parked monsters, and the map as terrain.
void CreateLevelPhysics();
// A LAN client's two players, without bodies: the host's snapshots move them.
void CreateClientPlayers();
// Hands every vertex and triangle of g_mapModel to the simulator as its static terrain.
void BuildTerrainMesh(Simulator* simulator);
