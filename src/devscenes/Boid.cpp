/*
 * Steers the members of a flock in two steps per frame. OnUpdate reads the others' velocities and
 * positions and stores only a wish in newVelocity; OnLateUpdate blends that wish into velocity and
 * moves the node. Keeping the steps apart makes the result independent of the order in which
 * members are updated. Members join their flock's shared list in OnCreate and leave it in
 * OnDestroy, and the weights come from the current BoidSpawner.
 */
#include "devscenes/Boid.h"

#include "devscenes/BoidSpawner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

// Agent is not used inside; it makes the types differ, so that RunLocal holds a separate list for
// each flock.
template <class Agent>
struct Flock {
    FlockAgent::Members members;
};

Color RandomBrightColor() {
    Color color;
    // Draws again while the color is too dark: (0.2, 0.3, 0.1) sums to 0.6 and is rejected.
    do {
        color = {Random::Value(), Random::Value(), Random::Value(), 1};
    } while (color.r + color.g + color.b < 1);
    return color;
}

template <class Quantity>
Vec3 Average(const FlockAgent::Members& members, Quantity quantity) {
    Vec3 sum{0};
    for (const Ref<FlockAgent>& member : members) sum += quantity(*member);
    // An empty list would divide by zero, so callers check first.
    return sum / static_cast<float>(members.size());
}

}  // namespace

void FlockAgent::OnCreate() {
    const BoidSpawner& spawner = *BoidSpawner::S();
    boids().emplace_back(this);

    Node& node = GetNode();
    node.SetParent(&Scene::Get("Boids"));
    node.SetPosition(Horizontal(Random::Gameplay().InsideUnitSphere()) * spawner.spawnRadius);
    velocity = Random::Gameplay().OnUnitSphere() * spawner.spawnVelcoty;

    const Color color = RandomBrightColor();
    for (Drawable* drawable : node.AllInChildren<Drawable>()) drawable->SetColor(color);
}

void FlockAgent::OnDestroy() {
    std::erase(boids(), Ref(this));
}

// Fills the lists of the object it is called on, not those of `agent`; OnUpdate passes itself. It
// walks the whole flock, so a frame costs the square of the flock's size: 10,000 steps for 100
// members.
const FlockAgent::Members& FlockAgent::GetNeighbors(const FlockAgent& agent) {
    const BoidSpawner& spawner = *BoidSpawner::S();
    const Vec3 position = agent.GetNode().Position();
    neighbors.clear();
    collisionRisks.clear();
    closest = nullptr;

    float least = kInfinity;
    for (const Ref<FlockAgent>& other : boids()) {
        if (other.Get() == &agent) continue;
        const float distance = Distance(other->GetNode().Position(), position);
        if (distance < least) {
            closest = other;
            least = distance;
        }
        if (distance < spawner.nearDist) neighbors.push_back(other);
        // The lists overlap: with the default distances of 30 and 5, a member 3 away is on both.
        if (distance < spawner.collisionDist) collisionRisks.push_back(other);
    }
    if (neighbors.empty() && closest) neighbors.push_back(closest);
    return neighbors;
}

Vec3 FlockAgent::GetAverageVelocity(const Members& members) {
    return Average(members, [](const FlockAgent& member) { return member.velocity; });
}

Vec3 FlockAgent::GetAveragePosition(const Members& members) {
    return Average(members, [](const FlockAgent& member) { return member.GetNode().Position(); });
}

void FlockAgent::OnUpdate() {
    const BoidSpawner& spawner = *BoidSpawner::S();
    const Vec3 position = GetNode().Position();
    newVelocity = velocity;
    newPosition = position;

    // Empty only when the agent is alone in its flock.
    if (!GetNeighbors(*this).empty()) {
        newVelocity += GetAverageVelocity(neighbors) * spawner.velocityMatchingAmt;
        newVelocity += (GetAveragePosition(neighbors) - position) * spawner.flockCenteringAmt;
    }
    if (!collisionRisks.empty()) {
        // The weight is negative by default, which turns the pull into a push: a middle 4 to the
        // east adds 2 to the west.
        newVelocity += (GetAveragePosition(collisionRisks) - position) * spawner.collisionAvoidanceAmt;
    }

    const Vec3 toPointer = spawner.mousePos - position;
    // The pull grows with the distance, while the push is constant: by default, a pointer 100 away
    // adds 1, and one 10 away pushes with 0.75.
    if (Length(toPointer) > spawner.mouseAvoiddanceDsit) {
        newVelocity += toPointer * spawner.mouseAtrractionAmt;
    } else {
        newVelocity -= Normalize(toPointer) * spawner.mouseAvoidanceAmt;
    }
}

void FlockAgent::OnLateUpdate() {
    const BoidSpawner& spawner = *BoidSpawner::S();
    // At the default 0.25, a speed of 10 with a wish of 20 in the same direction becomes 12.5.
    velocity = velocity * (1 - spawner.velocityLerpAmt) + newVelocity * spawner.velocityLerpAmt;
    if (Length(velocity) > spawner.maxVelocity) velocity = Normalize(velocity) * spawner.maxVelocity;
    if (Length(velocity) < spawner.minVelocity) velocity = Normalize(velocity) * spawner.minVelocity;

    // The velocity's upward part tilts the agent but never lifts it.
    Node& node = GetNode();
    // Starts from the node's present place and replaces what OnUpdate stored in newPosition.
    newPosition = node.Position() + velocity * Time::Delta();
    node.LookAt(newPosition);
    node.SetPosition(Horizontal(newPosition));
}

FlockAgent::Members& Boid::boids() const {
    return RunLocal<Flock<Boid>>().members;
}

void Boid::OnCreate() {
    Log::Info("{}", BoidSpawner::S()->spawnRadius);
    FlockAgent::OnCreate();
}

FlockAgent::Members& BoidCube::boids() const {
    return RunLocal<Flock<BoidCube>>().members;
}

}  // namespace tarvek
