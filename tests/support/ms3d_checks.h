#pragma once
// Checks shared by the tests that read baked MS3D files with the game's reader.
#include "render/mesh_model.h"

const float* Corner(const MeshModel& m, const MeshTriangle& t, int k);
// The winding's normal, not normalised.
void FaceNormal(const MeshModel& m, const MeshTriangle& t, float out[3]);
void Bounds(const MeshModel& m, float lo[3], float hi[3]);
// What every baked MS3D file keeps to: each triangle in one group, unit corner normals on the side the
// winding faces, no zero-area triangles.
void ExpectWellFormed(const MeshModel& m);
