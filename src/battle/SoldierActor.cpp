/*
 * Turns the requests of the steering into clips, and the events in those clips into blows. Play
 * records the wanted state in `statu` and starts the animation; OnUpdate counts an attack or a
 * skill down and sets `statu` back to Idle, without touching the animation. The length of an
 * attack comes from SetAttackSpeed, which has to be called before the first one. The blow itself
 * is landed by ActorEvent, when the clip raises its event.
 */
#include "battle/SoldierActor.h"

#include "battle/Projectiles.h"
#include "data/MyTools.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimator.h"
#include "engine/core/Time.h"

namespace tarvek {
namespace {

using ActorStatu = Soldier::ActorStatu;

// How long before its gap is over an attack stops counting as one.
constexpr float kSoldierRecovery = 0.2f;
// HeroActor ignores a request for the state it is already in, so `statu` has to leave Attack
// before the next blow falls due.
constexpr float kHeroRecovery = 0.1f;
constexpr float kBackToIdleFade = 0.3f;

// The soldiers' states and triggers go by the same names as the heroes' clips.
std::string_view AnimationOf(ActorStatu statu) {
    // Indexed by the enum's value, so the order here has to follow ActorStatu.
    constexpr std::string_view kNames[] = {"idle", "run", "attack", "die", "skill"};
    return kNames[static_cast<std::size_t>(statu)];
}

}  // namespace

void SoldierActor::OnUpdate() {
    if (returnIdleTimeCount <= 0) return;
    returnIdleTimeCount -= Time::Delta();
    // A unit that falls in mid-blow must still read as dead, or it could die a second time.
    if (returnIdleTimeCount <= 0 && statu != ActorStatu::Die) statu = ActorStatu::Idle;
}

// --- Soldiers ---

void RoleActor::OnCreate() {
    actor = GetNode().FindInChildren<Animator>();
}

void RoleActor::SetAttackSpeed(float attackGap) {
    // With a gap of 1 second `statu` reads Attack for 0.8, and a clip of 1.5 seconds plays at 1.5
    // times its speed.
    attackTime = attackGap - kSoldierRecovery;
    actor->SetFloat("attackSpeed", MyTools::GetClipLength(actor.Get(), "attack01") / attackGap);
}

void RoleActor::Play(ActorStatu newStatu) {
    // Recorded even when the animator is left alone below, so `statu` and the clip on show can
    // differ.
    statu = newStatu;
    const std::string_view state = actor->CurrentState();
    if (statu == ActorStatu::Skill || state == AnimationOf(statu)) return;
    if (state == "attack" && statu != ActorStatu::Die) return;

    if (statu == ActorStatu::Attack) returnIdleTimeCount = attackTime;
    // Only "idle" gets a body up again, so nothing may take that trigger's place.
    actor->SetTrigger(state == "die" ? "idle" : AnimationOf(statu));
}

// --- Heroes ---

void HeroActor::OnCreate() {
    actor = GetNode().FindInChildren<ClipAnimator>();
}

void HeroActor::SetAttackSpeed(float newAttackGap) {
    attackGap = newAttackGap;
    actor->SetSpeed("attack", actor->ClipLength("attack") / attackGap);
}

void HeroActor::SetSkillSpeed(float speed) {
    actor->SetSpeed("skill", speed);
}

void HeroActor::Play(ActorStatu newStatu) {
    if (newStatu == statu) return;
    statu = newStatu;
    // Otherwise the countdown of an attack broken off would turn the new state to Idle.
    returnIdleTimeCount = 0;
    actor->CrossFade(AnimationOf(statu));
    if (statu != ActorStatu::Attack && statu != ActorStatu::Skill) return;

    returnIdleTimeCount = statu == ActorStatu::Attack ? attackGap - kHeroRecovery : actor->ClipLength("skill");
    actor->CrossFadeQueued("idle", kBackToIdleFade);
}

// --- On the model ---

void ActorEvent::Describe(Fields& fields) {
    fields("particleAttackName", particleAttackName);
    fields("hitPoint", hitPoint);
}

void ActorEvent::OnAnimationEvent(std::string_view name) {
    if (name == "Attack_Cast") Attack_Cast();
    if (name == "CreateFx_Rundust") CreateFx_Rundust();
    if (name == "Cast_FX_Play_0") Cast_FX_Play_0();
}

void ActorEvent::Attack_Cast() {
    if (!particleAttackName.empty()) {
        if (!hitPoint) hitPoint = GetNode().Get("HitPoint");
        PlayPooledEffect(particleAttackName, hitPoint->Position());
    }
    if (Soldier* soldier = GetNode().FindInParents<Soldier>()) soldier->Attack();
}

void BigHeadMode::Describe(Fields& fields) {
    fields("headNode", headNode);
    fields("size", size);
    fields("weaponNode", weaponNode);
    fields("weaponNode2", weaponNode2);
    fields("weaponSize", weaponSize);
    fields("highNode", highNode);
    fields("highValue", highValue);
}

// Written anew each frame, because the animation may set the same joints.
void BigHeadMode::OnLateUpdate() {
    if (headNode) headNode->SetLocalScale(size);
    if (weaponNode) weaponNode->SetLocalScale(weaponSize);
    if (weaponNode2) weaponNode2->SetLocalScale(weaponSize);
    // Replaces the whole local position, not just the height.
    if (highNode) highNode->SetLocalPosition(kUp * highValue);
}

}  // namespace tarvek
