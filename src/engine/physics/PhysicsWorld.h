#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// A collider's counterpart in Bullet.
struct PhysicsBody {
    Collider* collider = nullptr;
    Ref<RigidBody> rigidBody;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;

    // The order of joining the world, which breaks ties so that answers never depend on addresses.
    std::uint64_t serial = 0;
    // The node as the body last saw it.
    Mat4 placement{1};
    Vec3 scale{1};
    Vec3 velocity{0};
};

// The run's Bullet world, kept in step with the colliders of the scene. Only the physics facility looks inside.
class PhysicsWorld {
public:
    PhysicsWorld();

    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step();

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    std::vector<Collider*> Overlap(const Vec3& center, float radius, LayerMask layers);

private:
    // Lets a pair form only around a rigid body that wants it, so that a crowd costs no pairs at all.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    void Insert(PhysicsBody& body);
    void FollowNode(PhysicsBody& body);
    static void PushVelocity(PhysicsBody& body);
    static void MoveNode(PhysicsBody& body);
    void ReportContacts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<PhysicsBody*> bodies;
    std::vector<Contact> contacts;
    std::uint64_t nextSerial = 0;
};

}  // namespace engine
