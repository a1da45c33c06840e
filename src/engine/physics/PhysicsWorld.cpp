/*
 * Keeps a Bullet world in line with the nodes and answers ray and sphere queries from it. Each
 * enabled collider owns a PhysicsBody, whose Bullet object points back to it. A step carries node
 * changes into Bullet, simulates, carries the results back to the nodes and then reports new
 * contacts. Serial numbers, not addresses, settle the order of contacts and of equally near query
 * results, so the order does not hang on memory layout.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Room for the pairs of a busy battle; Bullet goes to the heap for more. Its own default takes several megabytes.
constexpr int kPairPoolSize = 256;

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Relies on the user pointer that Insert sets before the object joins the world.
PhysicsBody& BodyOf(const btCollisionObject* object) {
    return *static_cast<PhysicsBody*>(object->getUserPointer());
}

PhysicsBody& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

Node& NodeOf(const PhysicsBody& body) {
    return body.collider->GetNode();
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
    return info;
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale) {
    // A mirrored node has a negative scale, but a shape needs positive sizes.
    const Vec3 size = glm::abs(scale);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere cannot be squashed, so the largest axis decides.
        return std::make_unique<btSphereShape>(sphere->radius * std::max({size.x, size.y, size.z}));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = capsule->radius * std::max(size.x, size.z);
        // Bullet's capsule height leaves out the caps: a height of 2 with a radius of 0.5 becomes
        // 1. A capsule lower than its two caps becomes a sphere.
        return std::make_unique<btCapsuleShape>(radius, std::max(capsule->height * size.y - 2 * radius, 0.0f));
    }
    // Bullet takes half sizes. The cast to a reference throws for a collider of any other kind.
    return std::make_unique<btBoxShape>(ToBullet(dynamic_cast<const BoxCollider&>(collider).size * size * 0.5f));
}

btTransform TransformOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    const Quat rotation = node.Rotation();
    // Bullet's quaternion takes w last. The scale is left out because it is already in the shape.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(node.ToWorld(collider.center)));
}

// From a point to the surface of a body; not positive inside it. Bullet's general contact test would answer this
// too, at many times the cost, and every arrow asks it in every step.
float DistanceTo(const PhysicsBody& body, const Vec3& point) {
    const Vec3 local = FromBullet(body.object->getWorldTransform().invXform(ToBullet(point)));
    switch (body.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return Length(local) - static_cast<const btSphereShape&>(*body.shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape);
            // The nearest point on the capsule's inner line. With a half height and radius of 0.5,
            // a point 2 above the center is 1.5 from the line's end, and so 1 from the surface.
            const float along = std::clamp(local.y, -capsule.getHalfHeight(), capsule.getHalfHeight());
            return Distance(local, kUp * along) - capsule.getRadius();
        }
        default: {
            const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*body.shape).getHalfExtentsWithMargin());
            // A point inside the box is its own nearest point, which gives 0.
            return Distance(local, glm::clamp(local, -half, half));
        }
    }
}

// A body without a rigid body has no say and accepts everything.
bool Wants(const PhysicsBody& body, const PhysicsBody& other) {
    const RigidBody* rigidBody = body.rigidBody.Get();
    return !rigidBody || rigidBody->collidesWith.Has(NodeOf(other).GetLayer());
}

void TellContact(const Ref<Collider>& collider, const Ref<Collider>& other) {
    // Only nodes with a rigid body are told. Either reference may have gone empty through what an
    // earlier listener did.
    if (!collider || !collider->GetNode().Find<RigidBody>()) return;
    const auto& components = collider->GetNode().Components();
    // Counts by index and looks at the size and at `other` again each time, because a listener may
    // add components or destroy the other collider.
    for (std::size_t i = 0; i < components.size() && other; ++i) {
        if (components[i]->IsRunning()) Guarded([&] { components[i]->OnContact(other->GetNode()); });
    }
}

}  // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const PhysicsBody& first = BodyOf(a);
    const PhysicsBody& second = BodyOf(b);
    // Either side can refuse. If one rigid body wants the other's layer but is not wanted in
    // return, they pass through each other.
    return (first.rigidBody || second.rigidBody) && Wants(first, second) && Wants(second, first);
}

PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the bounds of active objects only. Insert puts plain colliders to
    // sleep, and FollowNode updates their bounds when they move.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld& PhysicsWorld::Current() {
    return RunLocal<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.body = std::make_unique<PhysicsBody>();
    PhysicsBody& body = *collider.body;
    body.collider = &collider;
    // Looked up once. A RigidBody that the node gets later counts from the next time the collider
    // is enabled.
    body.rigidBody = collider.GetNode().Find<RigidBody>();
    body.serial = nextSerial++;
    Insert(body);
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.body) return;
    // The world and the list hold bare pointers to what `body` owns, so both must let go before it
    // is destroyed.
    world.removeCollisionObject(collider.body->object.get());
    std::erase(bodies, collider.body.get());
    collider.body.reset();
}

// Makes the Bullet object for the node as it stands now.
void PhysicsWorld::Insert(PhysicsBody& body) {
    const Collider& collider = *body.collider;
    body.placement = NodeOf(body).WorldMatrix();
    body.scale = NodeOf(body).WorldScale();
    // The new object is at rest. PushVelocity sees the difference from the component's velocity
    // and passes that on.
    body.velocity = Vec3{0};
    body.shape = MakeShape(collider, body.scale);

    if (const RigidBody* rigidBody = body.rigidBody.Get()) {
        btVector3 inertia;
        body.shape->calculateLocalInertia(rigidBody->mass, inertia);
        auto object = std::make_unique<btRigidBody>(rigidBody->mass, nullptr, body.shape.get(), inertia);
        object->setDamping(rigidBody->drag, rigidBody->angularDrag);
        // Without this flag, adding the body to the world would replace the gravity set on the
        // next line.
        object->setFlags(object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        object->setGravity({0, rigidBody->useGravity ? -kGravity : 0, 0});
        // Keeps the body from falling asleep, so that a velocity or force set later takes effect.
        object->setActivationState(DISABLE_DEACTIVATION);
        body.object = std::move(object);
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.shape.get());
        // Asleep, so that Bullet leaves its bounds alone until we move it.
        body.object->setActivationState(ISLAND_SLEEPING);
    }

    btCollisionObject& object = *body.object;
    // Must come before the object is added, because the pair filter may ask for its body during
    // that call.
    object.setUserPointer(&body);
    object.setWorldTransform(TransformOf(collider));
    // With 0.25 on one side and 1 on the other, the roots 0.5 and 1 multiply to 0.5. Two equal
    // values give that same value, and a 0 on either side gives 0.
    object.setFriction(std::sqrt(collider.friction));  // Bullet multiplies the two sides' values
    object.setRestitution(std::sqrt(collider.bounce));
    if (!collider.solid)
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);

    if (btRigidBody* rigid = btRigidBody::upcast(&object)) {
        world.addRigidBody(rigid);
    } else {
        world.addCollisionObject(&object);
    }
}

void PhysicsWorld::FollowNode(PhysicsBody& body) {
    const Node& node = NodeOf(body);
    // MoveNode notes the matrix it leaves behind, so a difference means that something else has
    // moved the node.
    if (node.WorldMatrix() == body.placement) return;

    if (node.WorldScale() != body.scale) {
        // The shape is built for one scale, so a new scale needs a new object. The old one has to
        // leave the world before Insert replaces it.
        world.removeCollisionObject(body.object.get());
        return Insert(body);
    }
    body.placement = node.WorldMatrix();
    body.object->setWorldTransform(TransformOf(*body.collider));
    world.updateSingleAabb(body.object.get());
}

void PhysicsWorld::PushVelocity(PhysicsBody& body) {
    RigidBody& rigidBody = *body.rigidBody;
    btRigidBody& object = *btRigidBody::upcast(body.object.get());
    // Only a velocity changed since the last step is passed on. Otherwise Bullet goes on with its
    // own.
    if (rigidBody.velocity != body.velocity) object.setLinearVelocity(ToBullet(rigidBody.velocity));
    // Taking the force also clears it, so it acts for a single step and must be set again for a
    // lasting push.
    object.applyCentralForce(ToBullet(std::exchange(rigidBody.force, Vec3{0})));
}

void PhysicsWorld::MoveNode(PhysicsBody& body) {
    const btRigidBody& object = *btRigidBody::upcast(body.object.get());
    const btQuaternion turn = object.getWorldTransform().getRotation();
    const Quat rotation{turn.w(), turn.x(), turn.y(), turn.z()};
    Node& node = NodeOf(body);
    node.SetRotation(rotation);
    // Bullet's origin is the collider's center, not the node's. With a center of {0, 1, 0}, a
    // scale of 2 and no rotation, an origin at y 5 puts the node at y 3.
    node.SetPosition(FromBullet(object.getWorldTransform().getOrigin()) -
                     rotation * (body.collider->center * body.scale));
    body.placement = node.WorldMatrix();
    // Both copies are set alike, so that PushVelocity can tell when other code changes the
    // component's.
    body.velocity = body.rigidBody->velocity = FromBullet(object.getLinearVelocity());
}

void PhysicsWorld::Step() {
    // The layers that at least one rigid body wants.
    LayerMask wanted;
    for (const PhysicsBody* body : bodies) {
        if (body->rigidBody) wanted = wanted | body->rigidBody->collidesWith;
    }
    for (PhysicsBody* body : bodies) {
        // Bullet searches around each body that moves, at a cost that grows with the crowd. For a body that no rigid
        // body wants, the filter would refuse all it found.
        broadphase.m_deferedcollide = !body->rigidBody && !wanted.Has(NodeOf(*body).GetLayer());
        FollowNode(*body);
        if (body->rigidBody) PushVelocity(*body);
    }
    // Still holds the answer for the last body in the list, which must not apply to the
    // simulation.
    broadphase.m_deferedcollide = false;
    // With 0 substeps Bullet takes exactly one step of the given length and keeps no leftover time
    // of its own.
    world.stepSimulation(Time::kPhysicsStep, 0);
    // Every node is moved before the first contact is reported, so listeners see the finished
    // step.
    for (PhysicsBody* body : bodies) {
        if (body->rigidBody) MoveNode(*body);
    }
    ReportContacts();
}

void PhysicsWorld::ReportContacts() {
    std::vector<std::pair<const PhysicsBody*, const PhysicsBody*>> touching;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for a pair whose bounds overlap, even while the shapes do not
        // touch.
        if (manifold.getNumContacts() == 0) continue;
        const PhysicsBody* a = &BodyOf(manifold.getBody0());
        const PhysicsBody* b = &BodyOf(manifold.getBody1());
        // The older body goes first, so that a pair looks the same in every step and can be found
        // among the previous contacts.
        touching.emplace_back(a->serial < b->serial ? a : b, a->serial < b->serial ? b : a);
    }
    std::ranges::sort(touching, {},
                      [](const auto& pair) { return std::pair(pair.first->serial, pair.second->serial); });

    const std::vector<Contact> before = std::exchange(contacts, {});
    // All contacts are stored as references before any listener runs, since a listener may disable
    // a collider and thereby destroy its PhysicsBody.
    for (const auto& [a, b] : touching) contacts.emplace_back(a->collider, b->collider);
    for (const Contact& contact : contacts) {
        // A lasting contact is reported once. The pair must be apart for a step before it is
        // reported again.
        if (std::ranges::find(before, contact) != before.end()) continue;
        TellContact(contact.first, contact.second);
        TellContact(contact.second, contact.first);
    }
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    struct Nearest final : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Takes the place of Bullet's own group test, so colliders that are not solid are hit
            // as well.
            return layers.Has(NodeOf(BodyOf(proxy)).GetLayer());
        }
        LayerMask layers;
    };

    const btVector3 from = ToBullet(ray.origin);
    // Normalized, so that `maxDistance` is in world units whatever the length of the direction.
    const btVector3 to = ToBullet(ray.origin + Normalize(ray.direction) * maxDistance);
    Nearest nearest(from, to);
    nearest.layers = layers;
    world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return RayHit{FromBullet(nearest.m_hitPointWorld), &NodeOf(BodyOf(nearest.m_collisionObject))};
}

std::vector<Collider*> PhysicsWorld::Overlap(const Vec3& center, float radius, LayerMask layers) {
    struct Gather final : btBroadphaseAabbCallback {
        Gather(const Vec3& center, float radius, LayerMask layers) : center(center), radius(radius), layers(layers) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const PhysicsBody& body = BodyOf(proxy);
            // The search by bounds only yields candidates. For a radius of 1, a point {0.9, 0.9,
            // 0.9} from the center is inside the searched box but 1.56 away.
            if (layers.Has(NodeOf(body).GetLayer()) && DistanceTo(body, center) <= radius)
                found.push_back(body.collider);
            // Goes on with the search.
            return true;
        }
        Vec3 center;
        float radius;
        LayerMask layers;
        std::vector<Collider*> found;
    };

    Gather gather(center, radius, layers);
    broadphase.aabbTest(ToBullet(center - radius), ToBullet(center + radius), gather);
    std::ranges::sort(gather.found, {}, [&](const Collider* collider) {
        // Measured to the node's position, not to the surface that the test above used, so a large
        // collider may touch and still come late.
        return std::pair(Distance(collider->GetNode().Position(), center), collider->body->serial);
    });
    return std::move(gather.found);
}

namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layers);
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return PhysicsWorld::Current().Overlap(center, radius, layers);
}

bool CheckSphere(const Vec3& center, float radius, LayerMask layers) {
    // The same test as OverlapSphere, so the two agree, and touching at exactly the radius counts.
    return !OverlapSphere(center, radius, layers).empty();
}

void Step() {
    PhysicsWorld::Current().Step();
}

}  // namespace Physics
}  // namespace engine
