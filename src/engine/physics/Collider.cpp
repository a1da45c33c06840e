/*
 * Names the fields of colliders and rigid bodies for files, and puts a collider into the current
 * physics world while it is enabled. Each shape describes the common fields first and then its
 * own.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() = default;
// Defined here because the header only declares PhysicsBody, and destroying the `body` pointer
// needs the whole type.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("friction", friction);
    fields("bounce", bounce);
    fields("solid", solid);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("collidesWith", collidesWith);
}

}  // namespace engine
