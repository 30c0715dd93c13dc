// Where a shot's segment first meets the map's triangles.
#include "math/geometry.h"
#include "render/mesh_model.h"

bool MeshModel::IntersectSegment(const float start[3], const float end[3], float hitPoint[3], float hitNormal[3]) {
    // A squared distance: crossings 316 units or more from the start are never reported.
    float best = 100000.0f;
    bool found = false;
    const Vec3 segment[2] = {Vec3(start[0], start[1], start[2]), Vec3(end[0], end[1], end[2])};
    for (int32_t g = 0; g < groupCount; ++g) {
        const MeshGroup& group = groups[g];
        for (int32_t i = 0; i < group.triangleCount; ++i) {
            const int32_t* v = triangles[group.triangleIndices[i]].vertexIndices;
            Vec3 polygon[3];
            for (int k = 0; k < 3; ++k) {
                const float* p = vertices[v[k]].position;
                polygon[k] = Vec3(p[0], p[1], p[2]);
            }
            Vec3 point;
            if (!GeomSegmentHitsPolygon(polygon, segment, 3, &point)) continue;
            const float dx = start[0] - point.x, dy = start[1] - point.y, dz = start[2] - point.z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            if (!(d2 < best)) continue;
            best = d2;
            Vec3 normal;
            float offset;
            GeomSegmentCrossesPlane(polygon, segment, &normal, &offset);
            hitNormal[0] = normal.x;
            hitNormal[1] = normal.y;
            hitNormal[2] = normal.z;
            hitPoint[0] = point.x;
            hitPoint[1] = point.y;
            hitPoint[2] = point.z;
            found = true;
        }
    }
    return found;
}
