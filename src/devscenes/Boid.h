#pragma once

#include <vector>

#include "data/Types.h"
#include "engine/scene/Component.h"

namespace tarvek {

// A member of a flock on the ground plane. It matches its neighbours' velocity, makes for their middle, keeps off those
// too close, and is drawn to the pointer from afar and pushed from it near by. All members decide before any moves.
// It needs a started BoidSpawner, and a root named "Boids" to move under.
class FlockAgent : public Component {
public:
    using Members = std::vector<Ref<FlockAgent>>;

    Vec3 velocity{0};
    Vec3 newVelocity{0};
    Vec3 newPosition{0};

    // From the last search. With nobody near, the closest member is the one neighbour.
    Members neighbors;
    Members collisionRisks;
    Ref<FlockAgent> closest;

    // This agent's flock, in order of creation.
    virtual Members& boids() const = 0;

    const Members& GetNeighbors(const FlockAgent& agent);
    // The lists must not be empty.
    static Vec3 GetAverageVelocity(const Members& members);
    static Vec3 GetAveragePosition(const Members& members);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
};

// The two flocks, which take no notice of each other.
class Boid : public FlockAgent {
public:
    Members& boids() const override;
    void OnCreate() override;
};

class BoidCube : public FlockAgent {
public:
    Members& boids() const override;
};

}  // namespace tarvek
