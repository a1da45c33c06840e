#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Hands its node, which also needs a collider, to the physics. Setting the node's position still places it.
// The node's components get OnContact at the start of each contact.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    // The share of speed and of spin lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    // What it runs into; it flies through everything else.
    LayerMask collidesWith = LayerMask::All();

    void Describe(Fields& fields) override;

    const Vec3& Velocity() const { return velocity; }
    void SetVelocity(const Vec3& value) { velocity = value; }

    // Acts for the next step only.
    void AddForce(const Vec3& value) { force += value; }

private:
    friend class PhysicsWorld;

    Vec3 velocity{0};
    Vec3 force{0};
};

}  // namespace engine
