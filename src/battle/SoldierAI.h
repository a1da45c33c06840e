#pragma once

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

class Soldier;
class SoldierActor;

enum class AiStatu { None, Dizziness };

// Steers a unit and times its attacks. It moves the node directly: marching to a point, seeking the target, and
// keeping a little room from its neighbours. When an attack is due it only starts the animation, which lands the blow.
// The Soldier beside it calls the two steps.
class SoldierAI : public Component {
public:
    Ref<SoldierActor> actorNew;
    Ref<Node> targetTranform;

    float speed = 3;
    float attackDistance = 0;
    // The unit's own, give or take a little, so that a rank does not strike as one.
    float attackGap = 0;
    float colliderDistance = 1;

    Vec3 moveTargetPoint{0};
    // The steering velocity, and the push away from the neighbours found at the last check.
    Vec3 sumForce{0};
    Vec3 colliderForce{0};
    float realSpeed = 0;

    bool attackFlag = false;
    float attackTimeCount = 0;
    AiStatu aiStatu = AiStatu::None;
    bool lockMove = false;

    void OnCreate() override;
    void OnUpdate() override;

    void UpdateMessage(float newSpeed, float newAttackDistance, float newAttackGap, float newColliderDistance);
    // One physics step of the march.
    virtual void MoveToTarget(float speedUpRate);
    // One physics step of the fight. Needs a target.
    void AIFixedUpdate();
    // A stun suspends the fight, but not a march.
    void ChangeStatu(AiStatu s, float time);

protected:
    virtual void UpdateAi() {}
    virtual void CalForce();
    virtual void Move();
    virtual void ActorUpdateNew();

    void March(float marchSpeed);
    // Turns toward `sumForce` and follows it for one step.
    void Advance(float turnRate);
    void MeasureSpeed();
    void PlayGait(bool running);
    bool KeepsPace() const;
    // Runs the attack timer, and plays the gait when there is no attack to play. True when an attack has begun.
    bool TimeAttack(bool running);

    Vec3 ToTarget() const { return targetTranform->Position() - GetNode().Position(); }
    bool IsStriking() const;

    Ref<Soldier> soldier;

private:
    void TurnToward(const Vec3& direction, float turnRate);
    void KeepDistance();
    void ColliderCheck();

    // Seconds between two looks at the neighbours, and between two corrections of the course.
    float chechInterval = 0.4f;
    int neighborCount = 0;
    float timeCount = 0;
    float colliderTimeCount = 0;
    float statuTimeCount = 0;
    Vec3 lastPoint{0};
};

// A rider sweeps in from one side, rides on through foot soldiers as it strikes, and wheels round for another pass.
// It only stops for other cavalry.
class CavalryAi : public SoldierAI {
protected:
    void UpdateAi() override;
    void CalForce() override;
    void Move() override;
    void ActorUpdateNew() override;

private:
    void ChooseWay();

    Vec3 lastSumForce{0};
    int targetWay = 1;
    float lastSpeed = 0;
};

// A hero marches with no speed limit, and leaves its animation alone while a skill has it.
class HeroAI : public SoldierAI {
public:
    bool skillLock = false;

    void MoveToTarget(float speedUpRate) override;

protected:
    void ActorUpdateNew() override;
};

}  // namespace tarvek
