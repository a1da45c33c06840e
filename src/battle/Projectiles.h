#pragma once

#include <string>
#include <string_view>

#include "battle/Soldier.h"

namespace engine {
class SphereCollider;
}

namespace tarvek {

// The units among the colliders that touch a sphere: all of them, or only the nearest collider's.
SoldierList UnitsInSphere(const Vec3& center, float radius, LayerMask layers, bool all);

// Plays an effect from the pool, which gets it back a little later.
void PlayPooledEffect(std::string_view name, const Vec3& position);

// Both need a shooter with a target.
void ShootArrow(Soldier& shooter, std::string_view pool, float speed);
void ThrowFireBall(Soldier& shooter, std::string_view pool, std::string_view explosion, float force);

// Ends a pooled projectile's flight when it touches something, and deals its owner's blow there. The reach of the touch
// is the radius of the sphere collider beside it, which need not be enabled.
class Bullet : public Component {
public:
    // Hits every enemy within `attackRadius`, and not just the nearest.
    bool rangeAttack = false;
    float attackRadius = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDebugDraw() override;

    // The flight ends on `newLayerCollision`, and the blow looks for units on `newAttackLayer`.
    void InitBullet(Soldier& newOwner, LayerMask newLayerCollision, LayerMask newAttackLayer,
                    std::string_view explosionName);
    static bool IsInLayerMask(Layer layer, LayerMask mask) { return mask.Has(layer); }

private:
    void AttackCheck() const;

    Ref<Soldier> owner;
    Ref<SphereCollider> sphere;
    std::string explosionParticleName;
    LayerMask layerCollision = LayerMask::All();
    LayerMask attackLayer = LayerMask::All();
};

// Flies an arrow on the arc that is back at its starting height over the point aimed at, and on down from there.
class ArrowMove : public Component {
public:
    float gravity = 10;

    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;

    void Init(const Vec3& startPoint, float startSpeed, const Vec3& targetPoint);
    // A trial shot, for the inspector.
    void Shot() { Init({0, 0.5f, 0}, 10, {8, 0, 0}); }

private:
    // Along `heading`, and upward.
    Vec2 wayStartSpeed{0};
    Vec3 heading = kForward;
    float timeCount = 0;
};

// Deals a fixed blow around an effect when it first appears, with no attacker and so no counter bonus.
class AttackCheck : public Component {
public:
    int attack = 0;
    bool rangeAttack = false;
    float colliderRadius = 1;
    LayerMask layerCollision = LayerMask::All();

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDebugDraw() override;
};

}  // namespace tarvek
