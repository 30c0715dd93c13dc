#pragma once
// Triangle models for ray queries (shots, the floor under a corpse), on a Bullet triangle tree.
#include <memory>
#include <vector>

#include "math/matrix4.h"

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

class CollisionModel3D {
public:
    CollisionModel3D();
    ~CollisionModel3D();

    // Corners in model coordinates. Ignored once the mesh is closed.
    void AppendTriangle(float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2,
                        float z2);
    // Builds the tree; the model answers queries only from here on.
    void CloseMesh();
    // Sixteen floats as GL reads back a modelview matrix: column-major, translation in elements 12..14.
    // The bottom row is not read. Until the first call the model sits at the identity.
    void SetWorldMatrix(const float matrix[16]);
    // The nearest triangle met between minDistance and maxDistance (world units along the direction) from
    // the origin. False for an empty or unclosed model, a zero direction or a matrix that cannot be inverted.
    bool CastRay(const float origin[3], const float direction[3], float minDistance, float maxDistance);
    // What the last ray met, in world coordinates; false, writing nothing, when it met nothing.
    bool ReadHitPoint(float point[3]) const;
    // The hit triangle's corners in the order they were appended.
    bool ReadHitTriangles(float triangle[9]) const;

private:
    std::vector<float> corners;  // nine floats a triangle, in append order
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    bool closed;
    Matrix4 world;
    Matrix4 inverse;
    bool invertible;
    bool hit;
    int hitTriangle;
    float hitPoint[3];  // model coordinates
};

CollisionModel3D* newCollisionModel3D();
