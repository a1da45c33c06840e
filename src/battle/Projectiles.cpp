/*
 * Takes projectiles from the pool, sends them off, and turns their touch into an effect and blows.
 * A shot gives the Bullet its owner, layers and explosion, while the flight itself belongs to
 * ArrowMove for an arrow and to the rigid body for a fire ball. On its physics steps the Bullet
 * tests the space around it, strikes on a touch, and goes back to the pool. Because the nodes are
 * reused, a shot has to set anew whatever the last flight has changed.
 */
#include "battle/Projectiles.h"

#include "data/MyTools.h"
#include "data/PoolObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"

namespace tarvek {
namespace {

constexpr float kEffectSeconds = 3;
constexpr float kLostBelowHeight = -10;
constexpr float kBowHeight = 1;
constexpr float kArrowAimHeight = 0.5f;
constexpr float kFireBallHeight = 5;

// By side and not by the shooter's layer, which is another while a hero stands in the spotlight.
LayerMask EnemiesOf(const Soldier& shooter) {
    return LayerMask::Of(TeamLayer(OpponentOf(shooter.roleTeam)));
}

}  // namespace

SoldierList UnitsInSphere(const Vec3& center, float radius, LayerMask layers, bool all) {
    SoldierList units;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, layers)) {
        if (Soldier* unit = collider->GetNode().Find<Soldier>()) units.emplace_back(unit);
        // Stops after the first collider even if it carries no unit, so the list can come back
        // empty.
        if (!all) break;
    }
    return units;
}

void PlayPooledEffect(std::string_view name, const Vec3& position) {
    Node* effect = PoolObject::Instance()->GetObject(name);
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetLocalRotation(kNoRotation);
    effect->Get<ParticleSystem>().Play();
    MyTools::DelayDoSomething(effect, kEffectSeconds, [effect] { PoolObject::Instance()->HideObject(*effect); });
}

void ShootArrow(Soldier& shooter, std::string_view pool, float speed) {
    Node* arrow = PoolObject::Instance()->GetObject(pool);
    if (!arrow) return;
    const LayerMask enemies = EnemiesOf(shooter);
    // An arrow ends its flight on the ground or on an enemy, but the blow looks for enemies alone.
    arrow->Get<Bullet>().InitBullet(shooter, LayerMask::Named({"Ground"}) | enemies, enemies, "ArrowExplosion");
    arrow->Get<ArrowMove>().Init(shooter.Position() + kUp * kBowHeight, speed,
                                 shooter.Target()->Position() + kUp * kArrowAimHeight);
}

void ThrowFireBall(Soldier& shooter, std::string_view pool, std::string_view explosion, float force) {
    Node* ball = PoolObject::Instance()->GetObject(pool);
    if (!ball) return;
    ball->SetPosition(shooter.Position() + kUp * kFireBallHeight);
    // Only the ground sets this bullet off, so it does not burst on a unit that it meets in the
    // air. Enemies are looked for around the point of landing.
    ball->Get<Bullet>().InitBullet(shooter, LayerMask::Named({"Ground"}), EnemiesOf(shooter), explosion);
    ball->LookAt(shooter.Target()->Position());
    RigidBody& body = ball->Get<RigidBody>();
    // A ball from the pool may still have the speed of its last flight, and the new push would add
    // to it.
    body.SetVelocity(Vec3{0});
    body.AddForce(ball->Forward() * force);
}

// --- Bullet ---

void Bullet::Describe(Fields& fields) {
    fields("rangeAttack", rangeAttack);
    fields("attackRadius", attackRadius);
}

void Bullet::OnCreate() {
    sphere = GetNode().Get<SphereCollider>();
}

void Bullet::InitBullet(Soldier& newOwner, LayerMask newLayerCollision, LayerMask newAttackLayer,
                        std::string_view explosionName) {
    owner = newOwner;
    layerCollision = newLayerCollision;
    attackLayer = newAttackLayer;
    explosionParticleName = explosionName;
}

void Bullet::OnPhysicsStep() {
    const Vec3 position = GetNode().Position();
    const bool touching = Physics::CheckSphere(position, sphere->radius, layerCollision);
    if (touching) {
        if (!explosionParticleName.empty()) PlayPooledEffect(explosionParticleName, position);
        AttackCheck();
    }
    // The height test catches a projectile that has touched nothing. It is put away without an
    // effect or a blow.
    if (touching || position.y < kLostBelowHeight) PoolObject::Instance()->HideObject(GetNode());
}

void Bullet::AttackCheck() const {
    // The shooter can be destroyed while its projectile is in the air. The effect has then been
    // played, but nobody is hurt.
    if (!owner) return;
    for (const Ref<Soldier>& victim : UnitsInSphere(GetNode().Position(), attackRadius, attackLayer, rangeAttack)) {
        // Hit works from the owner's attack at the moment of landing, so a change made during the
        // flight counts.
        owner->Hit(*victim);
    }
}

void Bullet::OnDebugDraw() {
    DebugDraw::WireSphere(GetNode().Position(), attackRadius, kRed);
}

// --- ArrowMove ---

void ArrowMove::Describe(Fields& fields) {
    fields("gravity", gravity);
    fields.Command("Shot", [this] { Shot(); });
}

void ArrowMove::Init(const Vec3& startPoint, float startSpeed, const Vec3& targetPoint) {
    // An arrow is flown many times, and time left over from the last flight would make it start
    // out already falling.
    timeCount = 0;
    Node& node = GetNode();
    node.SetPosition(startPoint);
    node.LookAt(targetPoint);
    const float flightTime = Distance(startPoint, targetPoint) / startSpeed;
    // The upward speed is spent after half the flight time. Shot's values cover about 8.02 units
    // at speed 10, which takes about 0.8 seconds, so a gravity of 10 asks for an upward start of
    // about 4. The start speed must not be zero, as the time is divided by it.
    wayStartSpeed = {startSpeed, flightTime * gravity * 0.5f};
    // Keeps only the turn about the vertical, so `startSpeed` is spent wholly along the ground,
    // whatever the slope to the target.
    heading = AngleAxis(node.LocalEuler().y, kUp) * kForward;
}

void ArrowMove::OnPhysicsStep() {
    timeCount += Time::kPhysicsStep;
    Node& node = GetNode();
    const Vec3 velocity = heading * wayStartSpeed.x + kUp * (wayStartSpeed.y - timeCount * gravity);
    const Vec3 next = node.Position() + velocity * Time::kPhysicsStep;
    // Turned before it is moved, since after the move the point to look at would be the node's own
    // position.
    node.LookAt(next);
    node.SetPosition(next);
}

// --- AttackCheck ---

void AttackCheck::Describe(Fields& fields) {
    fields("attack", attack);
    fields("rangeAttack", rangeAttack);
    fields("colliderRadius", colliderRadius);
    fields("layerCollision", layerCollision);
}

void AttackCheck::OnStart() {
    for (const Ref<Soldier>& unit : UnitsInSphere(GetNode().Position(), colliderRadius, layerCollision, rangeAttack)) {
        // Goes straight to Damage and not through a Hit, so no unit sends kKillTarget for a death
        // caused here.
        unit->Damage(attack);
    }
}

void AttackCheck::OnDebugDraw() {
    DebugDraw::WireSphere(GetNode().Position(), colliderRadius, kRed);
}

}  // namespace tarvek
