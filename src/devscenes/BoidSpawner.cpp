/*
 * Sets up the flocking scene and leads its soldiers with a marker. OnStart publishes the spawner
 * and creates both crowds, and OnLateUpdate moves the marker to the ground under the held pointer.
 * MarkerFollower registers its soldier with the battle manager and then steps the soldier's
 * steering at the physics rate.
 */
#include "devscenes/BoidSpawner.h"

#include "battle/FightControl.h"
#include "battle/SoldierAI.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

// The side of the square that the crowds start in.
constexpr float kCrowdSpread = 30;
constexpr float kPointerRange = 1000;

}  // namespace

// Returns the slot itself, so that OnStart can assign to it.
Ref<BoidSpawner>& BoidSpawner::S() {
    return RunLocal<Ref<BoidSpawner>>();
}

void BoidSpawner::Describe(Fields& fields) {
    fields("numBoids", numBoids);
    fields("spawnRadius", spawnRadius);
    fields("spawnVelcoty", spawnVelcoty);
    fields("minVelocity", minVelocity);
    fields("maxVelocity", maxVelocity);
    fields("nearDist", nearDist);
    fields("collisionDist", collisionDist);
    fields("velocityMatchingAmt", velocityMatchingAmt);
    fields("flockCenteringAmt", flockCenteringAmt);
    fields("collisionAvoidanceAmt", collisionAvoidanceAmt);
    fields("mouseAtrractionAmt", mouseAtrractionAmt);
    fields("mouseAvoidanceAmt", mouseAvoidanceAmt);
    fields("mouseAvoiddanceDsit", mouseAvoiddanceDsit);
    // Limited to 0 to 1 because agents weigh their old velocity by 1 minus this share.
    fields("velocityLerpAmt", velocityLerpAmt, {.min = 0, .max = 1});
    fields("boidPrefab", boidPrefab);
    fields("boidPrefab1", boidPrefab1);
    fields("mousePosCube", mousePosCube);
}

void BoidSpawner::OnStart() {
    // Must come before the crowds are made, because FlockAgent::OnCreate reads the spawner through
    // S().
    S() = this;
    for (const Prefab& prefab : {boidPrefab, boidPrefab1}) {
        // Runs for both templates, so the default of 100 makes 200 soldiers.
        for (int i = 0; i < numBoids; ++i) {
            Node& unit = Instantiate(prefab);
            unit.Get<SoldierAI>().targetTranform = mousePosCube;
            unit.SetPosition(Vec3{Random::Value(), 0, Random::Value()} * kCrowdSpread);
        }
    }
}

void BoidSpawner::OnLateUpdate() {
    // Without a held pointer, or when the ray misses the ground, the last point stays in force.
    // Until the first hit that is the origin.
    if (!Input::PointerHeld()) return;
    // Needs a Camera on this same node.
    const Ray ray = GetNode().Get<Camera>().ScreenPointToRay(Input::PointerPosition());
    if (const auto mouseHit = Physics::Raycast(ray, kPointerRange, LayerMask::Named({"Ground"}))) {
        mousePos = mouseHit->point;
        mousePosCube->SetPosition(mousePos);
    }
}

void MarkerFollower::Describe(Fields& fields) {
    fields("roleType", roleType);
}

void MarkerFollower::OnStart() {
    Soldier& soldier = GetNode().Get<Soldier>();
    // The kind, at level 1, is set before the soldier is handed to the battle manager.
    soldier.InitMessage(roleType, 1);
    // Units keep their distance only from those that the battle manager knows.
    FightControl::Instance()->AddRole({soldier});
}

void MarkerFollower::OnPhysicsStep() {
    GetNode().Get<SoldierAI>().AIFixedUpdate();
}

}  // namespace tarvek
