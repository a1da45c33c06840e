#pragma once

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// Runs the flocking scene from its camera's node. It holds the flocks' weights, which they read afresh every frame so
// that they can be tuned in the inspector; fills the field with two crowds; and moves their marker with the pointer.
class BoidSpawner : public Component {
public:
    // The spawner that started last.
    static Ref<BoidSpawner>& S();

    // Copies of each template.
    int numBoids = 100;
    float spawnRadius = 100;
    float spawnVelcoty = 10;
    float minVelocity = 0;
    float maxVelocity = 30;
    float nearDist = 30;
    float collisionDist = 5;
    float velocityMatchingAmt = 0.01f;
    float flockCenteringAmt = 0.15f;
    float collisionAvoidanceAmt = -0.5f;
    float mouseAtrractionAmt = 0.01f;
    float mouseAvoidanceAmt = 0.75f;
    float mouseAvoiddanceDsit = 15;
    float velocityLerpAmt = 0.25f;

    // Soldiers, each also a member of a flock: of the Boids, and of the BoidCubes.
    Prefab boidPrefab;
    Prefab boidPrefab1;

    // The last point of the ground under the held pointer, and the marker that stands there.
    Vec3 mousePos{0};
    Ref<Node> mousePosCube;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;
};

// Lets a soldier's own steering lead it to its `targetTranform`, although there is no battle and nobody to fight.
class MarkerFollower : public Component {
public:
    RoleType roleType = RoleType::Shield;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace tarvek
