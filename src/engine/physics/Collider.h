#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct PhysicsBody;

// A shape that queries find and rigid bodies run into, on its node's layer. It follows its node, catching up at each
// physics step. Colliders without a rigid body never meet one another. SetEnabled(false) takes it out of the world.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 center{0};
    // How far a touching body is held back and thrown back, each from 0 to 1.
    float friction = 0.5f;
    float bounce = 0;
    // A collider that is not solid is found by queries and reported in contacts, but stops nothing.
    bool solid = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<PhysicsBody> body;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;
};

// Upright; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    void Describe(Fields& fields) override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& fields) override;
};

}  // namespace engine
