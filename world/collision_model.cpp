#include "world/collision_model.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

static_assert(sizeof(btScalar) == sizeof(float), "the corner array is handed to Bullet as it is");

namespace {

// Keeps the nearest triangle: returning the fraction makes Bullet test only nearer ones afterwards.
class NearestHit : public btTriangleRaycastCallback {
public:
    NearestHit(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to), triangle(-1), fraction(1) {}

    btScalar reportHit(const btVector3&, btScalar hitFraction, int, int triangleIndex) override {
        triangle = triangleIndex;
        fraction = hitFraction;
        return hitFraction;
    }

    int triangle;
    btScalar fraction;
};

// Inverse of the affine part (upper 3x3 and translation); false when the 3x3 is singular.
bool InvertAffine(const Matrix4& a, Matrix4& out) {
    const float* m = a.m;
    // Element (row r, column c) is m[c * 4 + r].
    double c00 = (double)m[5] * m[10] - (double)m[9] * m[6];
    double c01 = (double)m[8] * m[6] - (double)m[4] * m[10];
    double c02 = (double)m[4] * m[9] - (double)m[8] * m[5];
    double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (!std::isfinite(det) || det == 0) return false;
    double r = 1.0 / det;
    double inv[3][3] = {
        {c00 * r, c01 * r, c02 * r},
        {((double)m[9] * m[2] - (double)m[1] * m[10]) * r, ((double)m[0] * m[10] - (double)m[8] * m[2]) * r,
         ((double)m[8] * m[1] - (double)m[0] * m[9]) * r},
        {((double)m[1] * m[6] - (double)m[5] * m[2]) * r, ((double)m[4] * m[2] - (double)m[0] * m[6]) * r,
         ((double)m[0] * m[5] - (double)m[4] * m[1]) * r},
    };
    out.SetIdentity();
    for (int row = 0; row < 3; ++row) {
        double t = 0;
        for (int col = 0; col < 3; ++col) {
            out.m[col * 4 + row] = (float)inv[row][col];
            t -= inv[row][col] * m[12 + col];
        }
        out.m[12 + row] = (float)t;
    }
    return true;
}

}  // namespace

CollisionModel3D::CollisionModel3D() : closed(false), invertible(true), hit(false), hitTriangle(-1), hitPoint{} {}

CollisionModel3D::~CollisionModel3D() = default;

void CollisionModel3D::AppendTriangle(float x0, float y0, float z0, float x1, float y1, float z1, float x2,
                                      float y2, float z2) {
    if (closed) return;
    const float triangle[9] = {x0, y0, z0, x1, y1, z1, x2, y2, z2};
    corners.insert(corners.end(), triangle, triangle + 9);
    for (int i = 0; i < 3; ++i) indices.push_back(static_cast<int>(indices.size()));
}

void CollisionModel3D::CloseMesh() {
    if (closed) return;
    closed = true;
    // Bullet cannot build a tree over no triangles; an empty model simply never answers.
    if (indices.empty()) return;
    int vertexCount = static_cast<int>(indices.size());
    arrays.reset(new btTriangleIndexVertexArray(vertexCount / 3, indices.data(), 3 * sizeof(int), vertexCount,
                                                corners.data(), 3 * sizeof(float)));
    tree.reset(new btBvhTriangleMeshShape(arrays.get(), true));
}

void CollisionModel3D::SetWorldMatrix(const float matrix[16]) {
    for (int i = 0; i < 16; ++i) world.m[i] = matrix[i];
    invertible = InvertAffine(world, inverse);
}

bool CollisionModel3D::CastRay(const float origin[3], const float direction[3], float minDistance,
                               float maxDistance) {
    hit = false;
    if (!tree || !invertible || !(maxDistance > minDistance)) return false;
    double length = std::sqrt((double)direction[0] * direction[0] + (double)direction[1] * direction[1] +
                              (double)direction[2] * direction[2]);
    if (!(length > 0)) return false;

    // The two ends in world space, then moved into the model's space.
    float ends[2][3];
    const float distances[2] = {minDistance, maxDistance};
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 3; ++i) ends[e][i] = (float)(origin[i] + direction[i] / length * distances[e]);
    Vec3 from = inverse.TransformPoint(ends[0][0], ends[0][1], ends[0][2]);
    Vec3 to = inverse.TransformPoint(ends[1][0], ends[1][1], ends[1][2]);

    btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    NearestHit nearest(a, b);
    tree->performRaycast(&nearest, a, b);
    if (nearest.triangle < 0) return false;

    btVector3 point = a.lerp(b, nearest.fraction);
    hit = true;
    hitTriangle = nearest.triangle;
    for (int i = 0; i < 3; ++i) hitPoint[i] = point[i];
    return true;
}

bool CollisionModel3D::ReadHitPoint(float point[3]) const {
    if (!hit) return false;
    Vec3 p = world.TransformPoint(hitPoint[0], hitPoint[1], hitPoint[2]);
    point[0] = p.x;
    point[1] = p.y;
    point[2] = p.z;
    return true;
}

bool CollisionModel3D::ReadHitTriangles(float triangle[9]) const {
    if (!hit) return false;
    const float* stored = &corners[static_cast<size_t>(hitTriangle) * 9];
    for (int c = 0; c < 3; ++c) {
        Vec3 p = world.TransformPoint(stored[c * 3], stored[c * 3 + 1], stored[c * 3 + 2]);
        triangle[c * 3] = p.x;
        triangle[c * 3 + 1] = p.y;
        triangle[c * 3 + 2] = p.z;
    }
    return true;
}

CollisionModel3D* newCollisionModel3D() { return new CollisionModel3D(); }
