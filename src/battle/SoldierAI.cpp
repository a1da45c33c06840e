/*
 * Drives a unit one fixed physics step at a time, either marching to a point or fighting its
 * target. In a fight, AIFixedUpdate steers or turns, then applies the push from the neighbours,
 * then times the attack; a stun skips all three. CalForce leaves a velocity in `sumForce`, Advance
 * moves the node by it, and MeasureSpeed works out from the ground covered whether the unit runs
 * or idles. UpdateMessage sets the speeds and distances these steps rely on. Cavalry and heroes
 * replace single stages of this chain.
 */
#include "battle/SoldierAI.h"

#include "battle/FightControl.h"
#include "battle/SoldierActor.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tarvek {

namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kAttackJitter = 0.1f;
constexpr float kArrivalDistance = 0.3f;
constexpr float kMarchSpeedLimit = 10;
constexpr float kTurnRate = 3;
// A unit slower than its speed divided by this is only being jostled, and does not run.
constexpr float kRunSpeedDivisor = 5;

constexpr float kRiderTurnRate = 5;
constexpr float kRiderAcceleration = 4;
constexpr float kRiderStrikeSeconds = 0.5f;
constexpr float kRiderStrikeSpeedShare = 0.5f;
// From this distance on a rider sweeps at the full angle, and steers at the slowest.
constexpr float kSweepDistance = 15;
constexpr float kSweepDegrees = 25;
constexpr float kSteeringNear = 10;
constexpr float kSteeringFar = 2;

Vec3 Heading(const Vec3& direction) {
    return Normalize(Horizontal(direction));
}

}  // namespace

void SoldierAI::OnCreate() {
    soldier = GetNode().Get<Soldier>();
    actorNew = GetNode().Get<SoldierActor>();
}

void SoldierAI::UpdateMessage(float newSpeed, float newAttackDistance, float newAttackGap, float newColliderDistance) {
    speed = newSpeed;
    attackDistance = newAttackDistance;
    attackGap = newAttackGap + Random::Range(-kAttackJitter, kAttackJitter);
    actorNew->SetAttackSpeed(attackGap);
    colliderDistance = newColliderDistance;
    // Already run down, so that the first blow comes as soon as the target is reached.
    attackTimeCount = attackGap + Random::Range(-kAttackJitter, kAttackJitter);
    // Without this the first measured speed would span the whole way from the old point.
    lastPoint = GetNode().Position();
    // Last, so that a rider's own clip speed replaces the one set above.
    UpdateAi();
}

// --- Moving ---

void SoldierAI::TurnToward(const Vec3& direction, float turnRate) {
    if (direction == Vec3{0}) return;
    Node& node = GetNode();
    // Each step closes a share of the angle still left, so the turn slows as it nears its end.
    node.SetRotation(Slerp(node.Rotation(), LookRotation(direction), kStep * turnRate));
}

void SoldierAI::Advance(float turnRate) {
    const Vec3 velocity = sumForce * kStep;
    if (velocity == Vec3{0}) return;
    GetNode().Translate(velocity);
    TurnToward(velocity, turnRate);
}

void SoldierAI::March(float marchSpeed) {
    const Vec3 way = moveTargetPoint - GetNode().Position();
    sumForce = Length(way) > kArrivalDistance ? Heading(Normalize(way)) * marchSpeed : Vec3{0};
    Advance(kTurnRate);
    if (sumForce == Vec3{0}) TurnToward(soldier->roleTeam == TeamEnum::Player ? kRight : -kRight, kTurnRate);
    MeasureSpeed();
}

void SoldierAI::MoveToTarget(float speedUpRate) {
    March(std::clamp(speed * speedUpRate, 0.0f, kMarchSpeedLimit));
    PlayGait(KeepsPace());
}

void SoldierAI::AIFixedUpdate() {
    if (aiStatu == AiStatu::Dizziness) return;
    if (const Vec3 way = ToTarget(); Length(way) > attackDistance) {
        Move();
    } else {
        TurnToward(way, kTurnRate);
        attackFlag = true;
    }
    // Comes before the measuring in ActorUpdateNew, so that the push counts toward the real speed.
    KeepDistance();
    ActorUpdateNew();
}

void SoldierAI::Move() {
    if (lockMove || IsStriking()) return;
    // The course is found anew only once per `chechInterval`; in between the unit keeps to the old
    // `sumForce`.
    timeCount += kStep;
    if (timeCount > chechInterval) {
        timeCount = 0;
        CalForce();
    }
    Advance(kTurnRate);
}

void SoldierAI::CalForce() {
    const Vec3 way = ToTarget();
    sumForce = Length(way) > attackDistance ? Heading(Normalize(way)) * speed : Vec3{0};
}

// The push found at one check is spread over the steps until the next.
void SoldierAI::KeepDistance() {
    colliderTimeCount += kStep;
    if (colliderTimeCount > chechInterval) {
        colliderTimeCount = 0;
        ColliderCheck();
    } else if (neighborCount > 0) {
        // On level ground, one neighbour 0.6 away with a `colliderDistance` of 1 gives a force of
        // 0.4 and a push speed of 0.4 / 0.4 / 1 = 1, which makes up the missing 0.4 by the next
        // check.
        const float pushSpeed = Length(colliderForce) / chechInterval / static_cast<float>(neighborCount);
        GetNode().Translate(Normalize(colliderForce) * kStep * pushSpeed);
    }
}

void SoldierAI::ColliderCheck() {
    const Vec3 position = GetNode().Position();
    Vec3 push{0};
    neighborCount = 0;
    for (const Ref<Soldier>& other : FightControl::Instance()->LiveRolesNear(position, colliderDistance)) {
        const Vec3 away = position - other->Position();
        const float distance = Length(away);
        // The unit may find itself in the list, at distance zero, and must not count as its own
        // neighbour.
        if (distance >= colliderDistance || other == soldier) continue;
        ++neighborCount;
        push += Normalize(away) * (colliderDistance - distance);
    }
    colliderForce = Heading(push) * Length(push) * colliderDistance;
}

// --- Animation and attacks ---

bool SoldierAI::IsStriking() const {
    return actorNew->statu == Soldier::ActorStatu::Attack;
}

void SoldierAI::MeasureSpeed() {
    const Vec3 position = GetNode().Position();
    realSpeed = Distance(position, lastPoint) / kStep;
    lastPoint = position;
}

bool SoldierAI::KeepsPace() const {
    return realSpeed >= speed / kRunSpeedDivisor;
}

void SoldierAI::PlayGait(bool running) {
    actorNew->Play(running ? Soldier::ActorStatu::Run : Soldier::ActorStatu::Idle);
}

// `attackFlag` is raised at each step within reach and dropped here when no blow is due or
// playing, so out of reach the timer stands still and keeps its count.
bool SoldierAI::TimeAttack(bool running) {
    if (attackFlag) {
        attackTimeCount += kStep;
        if (attackTimeCount >= attackGap) {
            attackTimeCount = 0;
            actorNew->Play(Soldier::ActorStatu::Attack);
            return true;
        }
        // Playing a gait now would overwrite `statu`, and the blow would no longer read as one.
        if (IsStriking()) return false;
        attackFlag = false;
    }
    PlayGait(running);
    return false;
}

void SoldierAI::ActorUpdateNew() {
    MeasureSpeed();
    TimeAttack(KeepsPace());
}

// --- The stun ---

void SoldierAI::ChangeStatu(AiStatu s, float time) {
    aiStatu = s;
    if (s != AiStatu::Dizziness) return;
    // A new stun replaces what is left of the old one: 2 seconds given with 3 remaining leaves 2.
    statuTimeCount = time;
    attackFlag = false;
    actorNew->Play(Soldier::ActorStatu::Idle);
}

void SoldierAI::OnUpdate() {
    if (aiStatu != AiStatu::Dizziness) return;
    statuTimeCount -= Time::Delta();
    if (statuTimeCount < 0) ChangeStatu(AiStatu::None, 0);
}

// --- Cavalry ---

void CavalryAi::ChooseWay() {
    targetWay = Random::Range(0, 2) == 0 ? 1 : -1;
}

void CavalryAi::UpdateAi() {
    ChooseWay();
    actorNew->SetAttackSpeed(kRiderStrikeSeconds);
}

void CavalryAi::Move() {
    if (lockMove) return;
    CalForce();
    Advance(kRiderTurnRate);
}

void CavalryAi::CalForce() {
    const bool striking = IsStriking();
    lastSpeed = Lerp(lastSpeed, striking ? speed * kRiderStrikeSpeedShare : speed, kStep * kRiderAcceleration);
    if (striking) {
        // No steering during a strike: the rider holds its last course.
        sumForce = Normalize(lastSumForce) * lastSpeed;
        return;
    }

    const Vec3 way = ToTarget();
    // At 7.5 from the target this is 0.5, which gives a sweep of 12.5 degrees and a steering rate
    // of 6. Close in, the sweep fades to zero and the rate rises to 10.
    const float farness = Clamp01(Length(way) / kSweepDistance);
    const Quat sweep = AngleAxis(farness * static_cast<float>(targetWay) * kSweepDegrees, kUp);
    const Vec3 wanted = sweep * (Heading(Normalize(way)) * lastSpeed);
    const float steering = Lerp(kSteeringNear, kSteeringFar, farness) * kStep;
    sumForce = lastSumForce = Normalize(Lerp(lastSumForce, wanted, steering)) * lastSpeed;
}

void CavalryAi::ActorUpdateNew() {
    // AIFixedUpdate does not call Move within reach, so this carries the rider on past targets
    // that are not cavalry. It precedes the measuring so that the ride counts as running.
    if (soldier->CheckTargetInAttackDistance() && soldier->Target()->roleType != RoleType::Cavalry) Move();
    MeasureSpeed();
    if (TimeAttack(realSpeed > 0)) ChooseWay();
}

// --- Heroes ---

void HeroAI::MoveToTarget(float speedUpRate) {
    March(speed * speedUpRate);
    if (!skillLock) PlayGait(KeepsPace());
}

void HeroAI::ActorUpdateNew() {
    // A skill halts the attack timer too, not just the animation.
    if (!skillLock) SoldierAI::ActorUpdateNew();
}

}  // namespace tarvek
