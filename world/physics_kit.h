#pragma once
// The rigid-body kit: spheres under gravity over one static triangle terrain, on Bullet.
// Every body has mass 1, never spins on its own and never falls asleep (a sleeping body would ignore the
// forces the actors set each tick).
#include <memory>
#include <vector>

#include "math/vector3.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSphereShape;
class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

// Twelve pool sizes in the callers' order. The kit uses rigidBodiesCount, contactPairsCount (Bullet's contact
// pools) and geometriesCount. It has no fixed bodies, particles, motors, joints or probes, and Bullet sizes
// the terrain tree itself, so the other fields only keep their place.
struct SimulatorSizeInfo {
    int rigidBodiesCount;
    int fixedBodiesCount;
    int rigidParticleCount;
    int motorsCount;
    int contactPairsCount;
    int geometriesCount;
    int jointsCount;
    int jointGroupsCount;
    int jointBufferSize;
    int probesCount;
    int terrainNodesCount;
    int terrainNodesGrowth;

    SimulatorSizeInfo();
};

struct TerrainTriangle {
    int indices[3];
    int material;  // only material 0 exists
    int flags;     // no flag has a meaning yet
    int tag;       // the caller's own word; never read

    TerrainTriangle();
    TerrainTriangle(int a, int b, int c);
};

// The kit copies both arrays when it is handed them; the caller may free them afterwards.
struct TerrainMesh {
    const Vector3* vertices;
    int vertexCount;
    const TerrainTriangle* triangles;
    int triangleCount;
};

struct BodyGeometry {
    float diameter;

    BodyGeometry();
    void SetSphereDiameter(float newDiameter);
};

class Simulator;

// Made only by Simulator::CreateRigidBody and owned by its simulator.
class RigidBody {
public:
    ~RigidBody();

    void SetSleepThreshold(float threshold);
    void SetCollideConnected(bool collide);
    // One sphere a body; null when the body has its geometry or the simulator's geometry pool is full.
    BodyGeometry* AddGeometry();
    // Makes the sphere from the geometry; the body takes part in the world from here on while it is active.
    void UpdateBoundingInfo();
    void SetPosition(const Vector3& position);
    Vector3 GetPosition() const;
    Vector3 GetVelocity() const;
    void SetAngularMomentum(const Vector3& momentum);
    // The force acts in every step of every later advance until the next call replaces it.
    void SetForce(const Vector3& newForce);
    void ApplyImpulse(const Vector3& impulse);
    // An inactive body is out of the world: it neither moves nor collides.
    void SetActive(bool newActive);

private:
    friend class Simulator;
    explicit RigidBody(Simulator* owner);
    void JoinWorld();
    void LeaveWorld();

    Simulator* simulator;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btSphereShape> shape;
    BodyGeometry geometry;
    bool hasGeometry;
    bool active;
    bool inWorld;
    Vector3 force;
};

class Simulator {
public:
    Simulator(const SimulatorSizeInfo& sizeInfo, const Vector3& gravity);
    ~Simulator();

    // The kit has one material, 0, worn by every body and the whole terrain; other indices are refused.
    bool SetMaterial(int index, float friction, float restitution);
    // Null when the world has no room for another body.
    RigidBody* CreateRigidBody();
    // Replaces the terrain. Triangles with a vertex index outside the vertex array are left out; a terrain
    // with no triangle left is none.
    void SetTerrainMesh(const TerrainMesh& mesh);
    // steps fixed steps of seconds / steps each; fewer than one step counts as one, no time as nothing.
    void Advance(float seconds, int steps);

private:
    friend class RigidBody;
    void ApplyMaterial(btRigidBody* object) const;
    void RemoveTerrain();

    SimulatorSizeInfo sizes;
    float friction;
    float restitution;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<RigidBody>> bodies;
    int geometriesUsed;

    std::vector<float> terrainVertices;
    std::vector<int> terrainIndices;
    std::unique_ptr<btTriangleIndexVertexArray> terrainArrays;
    std::unique_ptr<btBvhTriangleMeshShape> terrainShape;
    std::unique_ptr<btRigidBody> terrainBody;
};

Simulator* CreateSimulator(const SimulatorSizeInfo& sizeInfo, const Vector3& gravity);
void DestroySimulator(Simulator* simulator);
