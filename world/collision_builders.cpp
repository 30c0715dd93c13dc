// The collision models of the map and the hitboxes: every group triangle, corners in the triangle's order.
#include "render/mesh_model.h"
#include "world/collision_model.h"
#include "world/level.h"
#include "world/shared_assets.h"

namespace {
void AppendGroupTriangles(const MeshModel& model, CollisionModel3D* target) {
    for (int32_t g = 0; g < model.groupCount; ++g) {
        const MeshGroup& group = model.groups[g];
        for (int32_t i = 0; i < group.triangleCount; ++i) {
            const int32_t* v = model.triangles[group.triangleIndices[i]].vertexIndices;
            const float* p0 = model.vertices[v[0]].position;
            const float* p1 = model.vertices[v[1]].position;
            const float* p2 = model.vertices[v[2]].position;
            target->AppendTriangle(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
        }
    }
    target->CloseMesh();
}
}  // namespace

void MeshModel::BuildMapCollision() { AppendGroupTriangles(*this, g_mapCollision); }
void MeshModel::BuildMonsterHitbox1() { AppendGroupTriangles(*this, g_monsterHitbox1); }
void MeshModel::BuildMonsterHitbox2() { AppendGroupTriangles(*this, g_monsterHitbox2); }
void MeshModel::BuildPlayerHitbox() { AppendGroupTriangles(*this, g_playerHitbox); }
