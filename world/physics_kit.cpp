#include "world/physics_kit.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace {

const float kBodyMass = 1.0f;

// Bullet multiplies the two surfaces' values, which would turn a restitution of 0.1 into 0.01 for every
// contact; the mean keeps the material's own values.
btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

int AtLeastOne(int count) { return count < 1 ? 1 : count; }

}  // namespace

SimulatorSizeInfo::SimulatorSizeInfo()
    : rigidBodiesCount(16), fixedBodiesCount(0), rigidParticleCount(0), motorsCount(0), contactPairsCount(64),
      geometriesCount(16), jointsCount(0), jointGroupsCount(0), jointBufferSize(0), probesCount(0),
      terrainNodesCount(200), terrainNodesGrowth(200) {}

TerrainTriangle::TerrainTriangle() : indices{0, 0, 0}, material(0), flags(0), tag(0) {}

TerrainTriangle::TerrainTriangle(int a, int b, int c) : indices{a, b, c}, material(0), flags(0), tag(0) {}

BodyGeometry::BodyGeometry() : diameter(1.0f) {}

void BodyGeometry::SetSphereDiameter(float newDiameter) { diameter = newDiameter; }

RigidBody::RigidBody(Simulator* owner)
    : simulator(owner), hasGeometry(false), active(true), inWorld(false) {
    // No shape until UpdateBoundingInfo: the body stays out of the world until then.
    btRigidBody::btRigidBodyConstructionInfo info(kBodyMass, nullptr, nullptr, btVector3(0, 0, 0));
    body.reset(new btRigidBody(info));
    body->setAngularFactor(0);
    body->setActivationState(DISABLE_DEACTIVATION);
    owner->ApplyMaterial(body.get());
}

RigidBody::~RigidBody() { LeaveWorld(); }

void RigidBody::JoinWorld() {
    if (inWorld || !active || !shape) return;
    simulator->world->addRigidBody(body.get());
    inWorld = true;
}

void RigidBody::LeaveWorld() {
    if (!inWorld) return;
    simulator->world->removeRigidBody(body.get());
    inWorld = false;
}

// Bodies never sleep, so Bullet's thresholds are recorded but never reached.
void RigidBody::SetSleepThreshold(float threshold) { body->setSleepingThresholds(threshold, threshold); }

// The kit has no joints, so no two bodies are ever connected and there is nothing to switch.
void RigidBody::SetCollideConnected(bool) {}

BodyGeometry* RigidBody::AddGeometry() {
    if (hasGeometry || simulator->geometriesUsed >= simulator->sizes.geometriesCount) return nullptr;
    ++simulator->geometriesUsed;
    hasGeometry = true;
    return &geometry;
}

void RigidBody::UpdateBoundingInfo() {
    if (!hasGeometry) return;
    LeaveWorld();
    shape.reset(new btSphereShape(geometry.diameter * 0.5f));
    btVector3 inertia;
    shape->calculateLocalInertia(kBodyMass, inertia);
    body->setCollisionShape(shape.get());
    body->setMassProps(kBodyMass, inertia);
    body->updateInertiaTensor();
    JoinWorld();
}

void RigidBody::SetPosition(const Vector3& position) {
    btTransform transform = body->getWorldTransform();
    transform.setOrigin(ToBullet(position));
    body->setWorldTransform(transform);
    // Bullet keeps a second, interpolated transform beside the world one; set both, so that no part of it
    // sees the body at its old spot.
    body->setInterpolationWorldTransform(transform);
}

Vector3 RigidBody::GetPosition() const { return FromBullet(body->getWorldTransform().getOrigin()); }

Vector3 RigidBody::GetVelocity() const { return FromBullet(body->getLinearVelocity()); }

void RigidBody::SetAngularMomentum(const Vector3& momentum) {
    body->setAngularVelocity(body->getInvInertiaTensorWorld() * ToBullet(momentum));
}

void RigidBody::SetForce(const Vector3& newForce) { force = newForce; }

void RigidBody::ApplyImpulse(const Vector3& impulse) { body->applyCentralImpulse(ToBullet(impulse)); }

void RigidBody::SetActive(bool newActive) {
    if (newActive == active) return;
    active = newActive;
    if (active)
        JoinWorld();
    else
        LeaveWorld();
}

Simulator::Simulator(const SimulatorSizeInfo& sizeInfo, const Vector3& gravity)
    : sizes(sizeInfo), friction(0.0f), restitution(0.0f), geometriesUsed(0) {
    gCalculateCombinedFrictionCallback = CombineFriction;
    gCalculateCombinedRestitutionCallback = CombineRestitution;

    btDefaultCollisionConstructionInfo construction;
    construction.m_defaultMaxPersistentManifoldPoolSize = AtLeastOne(sizes.contactPairsCount);
    construction.m_defaultMaxCollisionAlgorithmPoolSize = AtLeastOne(sizes.contactPairsCount);
    configuration.reset(new btDefaultCollisionConfiguration(construction));
    dispatcher.reset(new btCollisionDispatcher(configuration.get()));
    broadphase.reset(new btDbvtBroadphase());
    solver.reset(new btSequentialImpulseConstraintSolver());
    world.reset(new btDiscreteDynamicsWorld(dispatcher.get(), broadphase.get(), solver.get(), configuration.get()));
    world->setGravity(ToBullet(gravity));
    // Bullet pushes shallow overlaps apart through the velocity, which would add to every landing a bounce
    // of its own, larger than the restitution; correcting all overlaps in position keeps the bounce the
    // material's.
    world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    if (sizes.rigidBodiesCount > 0) bodies.reserve(sizes.rigidBodiesCount);
}

Simulator::~Simulator() {
    bodies.clear();
    RemoveTerrain();
}

void Simulator::ApplyMaterial(btRigidBody* object) const {
    object->setFriction(friction);
    object->setRestitution(restitution);
}

bool Simulator::SetMaterial(int index, float newFriction, float newRestitution) {
    if (index != 0) return false;
    friction = newFriction;
    restitution = newRestitution;
    for (const std::unique_ptr<RigidBody>& body : bodies) ApplyMaterial(body->body.get());
    if (terrainBody) ApplyMaterial(terrainBody.get());
    return true;
}

RigidBody* Simulator::CreateRigidBody() {
    if (static_cast<int>(bodies.size()) >= sizes.rigidBodiesCount) return nullptr;
    bodies.emplace_back(new RigidBody(this));
    return bodies.back().get();
}

void Simulator::RemoveTerrain() {
    if (terrainBody) world->removeRigidBody(terrainBody.get());
    terrainBody.reset();
    terrainShape.reset();
    terrainArrays.reset();
    terrainVertices.clear();
    terrainIndices.clear();
}

void Simulator::SetTerrainMesh(const TerrainMesh& mesh) {
    RemoveTerrain();
    int vertexCount = mesh.vertices ? mesh.vertexCount : 0;
    if (vertexCount <= 0 || !mesh.triangles || mesh.triangleCount <= 0) return;

    terrainVertices.reserve(static_cast<size_t>(vertexCount) * 3);
    for (int i = 0; i < vertexCount; ++i) {
        terrainVertices.push_back(mesh.vertices[i].x);
        terrainVertices.push_back(mesh.vertices[i].y);
        terrainVertices.push_back(mesh.vertices[i].z);
    }
    for (int t = 0; t < mesh.triangleCount; ++t) {
        const int* corners = mesh.triangles[t].indices;
        bool inside = true;
        for (int c = 0; c < 3; ++c) inside = inside && corners[c] >= 0 && corners[c] < vertexCount;
        if (!inside) continue;
        terrainIndices.insert(terrainIndices.end(), corners, corners + 3);
    }
    // Bullet cannot build a tree over no triangles.
    if (terrainIndices.empty()) {
        terrainVertices.clear();
        return;
    }

    terrainArrays.reset(new btTriangleIndexVertexArray(static_cast<int>(terrainIndices.size() / 3),
                                                       terrainIndices.data(), 3 * sizeof(int), vertexCount,
                                                       terrainVertices.data(), 3 * sizeof(float)));
    terrainShape.reset(new btBvhTriangleMeshShape(terrainArrays.get(), true));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, terrainShape.get(), btVector3(0, 0, 0));
    terrainBody.reset(new btRigidBody(info));
    ApplyMaterial(terrainBody.get());
    world->addRigidBody(terrainBody.get());
}

void Simulator::Advance(float seconds, int steps) {
    if (!(seconds > 0)) return;
    steps = AtLeastOne(steps);
    float step = seconds / steps;
    for (int i = 0; i < steps; ++i) {
        // Bullet clears the forces after every step, so the stored ones go in again each time.
        for (const std::unique_ptr<RigidBody>& body : bodies)
            if (body->inWorld) body->body->applyCentralForce(ToBullet(body->force));
        world->stepSimulation(step, 0);
    }
}

Simulator* CreateSimulator(const SimulatorSizeInfo& sizeInfo, const Vector3& gravity) {
    return new Simulator(sizeInfo, gravity);
}

void DestroySimulator(Simulator* simulator) { delete simulator; }
