#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/physics_kit.h"

namespace {

const float kRadius = 1.25f;

// A world set up the way a level sets up its own.
Simulator* MakeWorld(Vector3 gravity) {
    SimulatorSizeInfo sizes;
    sizes.rigidBodiesCount = 50;
    sizes.fixedBodiesCount = 0;
    sizes.rigidParticleCount = 0;
    sizes.contactPairsCount = 50;
    sizes.geometriesCount = 50;
    sizes.terrainNodesCount = 400;
    Simulator* simulator = CreateSimulator(sizes, gravity);
    simulator->SetMaterial(0, 0.0f, 0.1f);
    return simulator;
}

RigidBody* MakeSphere(Simulator* simulator, Vector3 position) {
    RigidBody* body = simulator->CreateRigidBody();
    body->SetSleepThreshold(0.01f);
    body->SetCollideConnected(true);
    body->AddGeometry()->SetSphereDiameter(2 * kRadius);
    body->UpdateBoundingInfo();
    body->SetPosition(position);
    return body;
}

// A flat square floor at y = 0, in two triangles, plus whatever extra triangles a test adds.
struct Floor {
    std::vector<Vector3> vertices{Vector3(-50, 0, -50), Vector3(50, 0, -50), Vector3(50, 0, 50),
                                  Vector3(-50, 0, 50)};
    std::vector<TerrainTriangle> triangles{TerrainTriangle(0, 1, 2), TerrainTriangle(0, 2, 3)};

    TerrainMesh Mesh() const {
        return TerrainMesh{vertices.data(), (int)vertices.size(), triangles.data(), (int)triangles.size()};
    }
};

// Frames of 10 ms as the game tick advances them: 0.028 s in 3 steps.
void RunFrames(Simulator* simulator, int frames) {
    for (int i = 0; i < frames; ++i) simulator->Advance(0.028f, 3);
}

void ExpectNear3(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PhysicsKit, DroppedSphereRestsAtRadiusHeightAndPlacementIsSeenAtOnce) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    Floor floor;
    simulator->SetTerrainMesh(floor.Mesh());
    RigidBody* body = MakeSphere(simulator, Vector3(2, 6, -3));
    ExpectNear3(body->GetPosition(), Vector3(2, 6, -3), 0);

    RunFrames(simulator, 400);
    ExpectNear3(body->GetPosition(), Vector3(2, kRadius, -3), 0.03f);
    EXPECT_LT(body->GetVelocity().Length(), 0.05f);

    // Moved between two advances: read back unchanged, then it falls from there.
    body->SetPosition(Vector3(-20, 4, 10));
    ExpectNear3(body->GetPosition(), Vector3(-20, 4, 10), 0);
    RunFrames(simulator, 400);
    ExpectNear3(body->GetPosition(), Vector3(-20, kRadius, 10), 0.03f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, TerrainLeavesOutTrianglesWithIndicesOutsideTheVertices) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    Floor floor;
    floor.vertices.push_back(Vector3(0, 3, 0));
    floor.triangles.push_back(TerrainTriangle(0, 1, 4));
    floor.triangles.push_back(TerrainTriangle(0, 99, 2));
    floor.triangles.push_back(TerrainTriangle(-1, 2, 3));
    floor.triangles.push_back(TerrainTriangle(1, 2, 5));
    simulator->SetTerrainMesh(floor.Mesh());
    RigidBody* body = MakeSphere(simulator, Vector3(-20, 5, 20));
    RunFrames(simulator, 400);
    EXPECT_NEAR(body->GetPosition().y, kRadius, 0.03f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, EmptyTerrainLeavesBodiesFalling) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    Floor floor;
    floor.triangles.clear();
    simulator->SetTerrainMesh(floor.Mesh());
    RigidBody* body = MakeSphere(simulator, Vector3(0, 5, 0));
    simulator->Advance(1.0f, 10);
    EXPECT_NEAR(body->GetVelocity().y, -4.0f, 1e-4f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, ForceReplacesThePreviousOneAndActsUntilReplaced) {
    Simulator* simulator = MakeWorld(Vector3(0, 0, 0));
    RigidBody* body = MakeSphere(simulator, Vector3(0, 0, 0));
    body->SetForce(Vector3(1, 0, 0));
    body->SetForce(Vector3(0, 0, 2));
    simulator->Advance(1.0f, 10);
    ExpectNear3(body->GetVelocity(), Vector3(0, 0, 2), 1e-4f);
    // No new call: the same force acts through the next advance too.
    simulator->Advance(1.0f, 10);
    ExpectNear3(body->GetVelocity(), Vector3(0, 0, 4), 1e-4f);
    body->SetForce(Vector3(0, 0, 0));
    simulator->Advance(1.0f, 10);
    ExpectNear3(body->GetVelocity(), Vector3(0, 0, 4), 1e-4f);
    DestroySimulator(simulator);
}

// From rest under a force of 1, n steps of T/n reach velocity T and the distance T^2 (n + 1) / (2n): the
// distance shows both how many steps ran and how long each was.
TEST(PhysicsKit, AdvanceRunsFixedStepsOfEqualLength) {
    struct Case {
        float seconds;
        int steps;
        float velocity, distance;
    } cases[] = {
        {1.0f, 1, 1.0f, 1.0f},   {1.0f, 2, 1.0f, 0.75f}, {1.0f, 4, 1.0f, 0.625f},
        {2.0f, 4, 2.0f, 2.5f},   {0.028f, 3, 0.028f, 0.028f * 0.028f * 4 / 6},
        {1.0f, 0, 1.0f, 1.0f},   {1.0f, -3, 1.0f, 1.0f},  // fewer than one step counts as one
        {0.0f, 5, 0.0f, 0.0f},   {-1.0f, 5, 0.0f, 0.0f},  // no time, no motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s in " << c.steps << " steps");
        Simulator* simulator = MakeWorld(Vector3(0, 0, 0));
        RigidBody* body = MakeSphere(simulator, Vector3(0, 0, 0));
        body->SetForce(Vector3(1, 0, 0));
        simulator->Advance(c.seconds, c.steps);
        EXPECT_NEAR(body->GetVelocity().x, c.velocity, 1e-5f);
        EXPECT_NEAR(body->GetPosition().x, c.distance, 1e-5f);
        DestroySimulator(simulator);
    }
}

TEST(PhysicsKit, ImpulseChangesTheVelocityAtOnce) {
    Simulator* simulator = MakeWorld(Vector3(0, 0, 0));
    RigidBody* body = MakeSphere(simulator, Vector3(0, 0, 0));
    body->ApplyImpulse(Vector3(3, 0, -1));
    ExpectNear3(body->GetVelocity(), Vector3(3, 0, -1), 1e-6f);
    body->ApplyImpulse(Vector3(-1, 2, 0));
    ExpectNear3(body->GetVelocity(), Vector3(2, 2, -1), 1e-6f);
    simulator->Advance(0.5f, 5);
    ExpectNear3(body->GetPosition(), Vector3(1, 1, -0.5f), 1e-5f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, InactiveBodyNeitherMovesNorCollides) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    RigidBody* parked = MakeSphere(simulator, Vector3(0, 0, 0));
    parked->SetActive(false);
    parked->SetActive(false);
    parked->SetForce(Vector3(5, 0, 0));
    // A second sphere flies straight through the parked one's place.
    RigidBody* mover = MakeSphere(simulator, Vector3(-10, 0, 0));
    mover->ApplyImpulse(Vector3(10, 0, 0));
    simulator->Advance(2.0f, 100);
    ExpectNear3(parked->GetPosition(), Vector3(0, 0, 0), 0);
    EXPECT_NEAR(mover->GetPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(mover->GetVelocity().x, 10.0f, 1e-4f);

    // Back in the world it moves again, under gravity and its stored force.
    parked->SetActive(true);
    simulator->Advance(1.0f, 10);
    ExpectNear3(parked->GetVelocity(), Vector3(5, -4, 0), 1e-4f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, ActivatingAnActiveBodyIsHarmless) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    RigidBody* body = MakeSphere(simulator, Vector3(0, 0, 0));
    body->SetActive(true);
    body->SetActive(true);
    // A body in the world twice would be stepped twice.
    simulator->Advance(1.0f, 10);
    EXPECT_NEAR(body->GetVelocity().y, -4.0f, 1e-4f);
    body->SetActive(false);
    simulator->Advance(1.0f, 10);
    EXPECT_NEAR(body->GetVelocity().y, -4.0f, 1e-4f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, TwoSpheresPushedTogetherDoNotOverlap) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    Floor floor;
    simulator->SetTerrainMesh(floor.Mesh());
    RigidBody* a = MakeSphere(simulator, Vector3(-4, kRadius, 0));
    RigidBody* b = MakeSphere(simulator, Vector3(4, kRadius, 0.5f));
    // Each chases the other as a monster chases, braking above the monsters' top speed.
    float nearest = 100;
    for (int frame = 0; frame < 500; ++frame) {
        Vector3 toB = b->GetPosition() - a->GetPosition();
        nearest = std::fmin(nearest, toB.Length());
        toB.y = 0;
        toB.Normalize();
        RigidBody* bodies[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            bodies[i]->SetForce(toB * (i == 0 ? 10.0f : -10.0f));
            Vector3 velocity = bodies[i]->GetVelocity();
            velocity.y = 0;
            if (velocity.Length() > 2.5f) bodies[i]->SetForce(velocity * -2);
        }
        simulator->Advance(0.028f, 3);
    }
    EXPECT_GT(nearest, 2 * kRadius - 0.05f);
    // They end side by side, not one on top of the other.
    EXPECT_NEAR(a->GetPosition().y, kRadius, 0.05f);
    EXPECT_NEAR(b->GetPosition().y, kRadius, 0.05f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, MaterialZeroSetsFrictionAndBounce) {
    Simulator* simulator = MakeWorld(Vector3(0, -4, 0));
    Floor floor;
    simulator->SetTerrainMesh(floor.Mesh());

    // Frictionless: a sphere sliding on the floor keeps its speed, across the edge between the triangles too.
    RigidBody* slider = MakeSphere(simulator, Vector3(-20, kRadius, -4));
    RunFrames(simulator, 20);
    slider->ApplyImpulse(Vector3(4, 0, 0));
    RunFrames(simulator, 200);
    EXPECT_GT(slider->GetPosition().x, 0.0f);
    EXPECT_NEAR(slider->GetVelocity().x, 4.0f, 0.02f);
    EXPECT_NEAR(slider->GetVelocity().y, 0.0f, 0.02f);

    // A fall from 2 units meets the floor at 4 units/s and comes back up at about a tenth of that.
    RigidBody* dropped = MakeSphere(simulator, Vector3(20, kRadius + 2, 20));
    float fastestDown = 0, fastestUp = 0;
    for (int step = 0; step < 2000; ++step) {
        simulator->Advance(0.001f, 1);
        fastestDown = std::fmin(fastestDown, dropped->GetVelocity().y);
        if (fastestDown < -3.9f) fastestUp = std::fmax(fastestUp, dropped->GetVelocity().y);
    }
    EXPECT_NEAR(fastestDown, -4.0f, 0.05f);
    EXPECT_NEAR(fastestUp, 0.4f, 0.05f);

    // With friction the same slide comes to a stop.
    EXPECT_TRUE(simulator->SetMaterial(0, 1.0f, 0.1f));
    EXPECT_FALSE(simulator->SetMaterial(1, 1.0f, 0.1f));
    RunFrames(simulator, 300);
    EXPECT_LT(std::fabs(slider->GetVelocity().x), 0.05f);
    DestroySimulator(simulator);
}

TEST(PhysicsKit, PoolsLimitBodiesAndGeometries) {
    SimulatorSizeInfo sizes;
    sizes.rigidBodiesCount = 3;
    sizes.geometriesCount = 2;
    Simulator* simulator = CreateSimulator(sizes, Vector3(0, -4, 0));
    RigidBody* a = simulator->CreateRigidBody();
    RigidBody* b = simulator->CreateRigidBody();
    RigidBody* c = simulator->CreateRigidBody();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(simulator->CreateRigidBody(), nullptr);
    EXPECT_NE(a->AddGeometry(), nullptr);
    EXPECT_EQ(a->AddGeometry(), nullptr);  // one sphere a body
    EXPECT_NE(b->AddGeometry(), nullptr);
    EXPECT_EQ(c->AddGeometry(), nullptr);  // the pool is spent
    // A body without a sphere never enters the world.
    c->UpdateBoundingInfo();
    simulator->Advance(1.0f, 10);
    EXPECT_NEAR(c->GetVelocity().y, 0.0f, 0);
    DestroySimulator(simulator);
}

}  // namespace
