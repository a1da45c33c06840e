#pragma once

#include <string>

#include "battle/Soldier.h"
#include "engine/animation/AnimationPlayer.h"

namespace engine {
class Animator;
class ClipAnimator;
}  // namespace engine

namespace tarvek {

// Plays a unit's animations, and remembers what it was last asked for: the steering reads that, and not the animator.
// An attack or a skill reads as Idle again once it has had its time.
class SoldierActor : public Component {
public:
    Soldier::ActorStatu statu = Soldier::ActorStatu::Idle;

    virtual void Play(Soldier::ActorStatu newStatu) = 0;
    // Stretches the attack clip over that many seconds.
    virtual void SetAttackSpeed(float attackGap) = 0;

    void OnUpdate() override;

protected:
    float returnIdleTimeCount = 0;
};

// For soldiers, over a state machine. Idling or running never cuts an attack short.
class RoleActor : public SoldierActor {
public:
    void OnCreate() override;
    void Play(Soldier::ActorStatu newStatu) override;
    void SetAttackSpeed(float attackGap) override;

private:
    Ref<Animator> actor;
    float attackTime = 0;
};

// For heroes, by cross-fading clips.
class HeroActor : public SoldierActor {
public:
    void OnCreate() override;
    void Play(Soldier::ActorStatu newStatu) override;
    void SetAttackSpeed(float newAttackGap) override;
    void SetSkillSpeed(float speed);

private:
    Ref<ClipAnimator> actor;
    float attackGap = 0;
};

// Stands beside a unit's animator, and lands the blow when the attack clip says so.
class ActorEvent : public Component, public AnimationListener {
public:
    // The pool of an effect for each blow, if any. It plays at `hitPoint`, or else at the child "HitPoint".
    std::string particleAttackName;
    Ref<Node> hitPoint;

    void Describe(Fields& fields) override;
    void OnAnimationEvent(std::string_view name) override;

    void Attack_Cast();
    // Clips may call these; nothing comes of it.
    void CreateFx_Rundust() {}
    void Cast_FX_Play_0() {}
};

// Exaggerates parts of a figure, whatever its animation does. The nodes are joints of its ModelRenderer; any may be
// left out.
class BigHeadMode : public Component {
public:
    Ref<Node> headNode;
    float size = 1;
    Ref<Node> weaponNode;
    Ref<Node> weaponNode2;
    float weaponSize = 1;
    Ref<Node> highNode;
    float highValue = 0;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
};

}  // namespace tarvek
