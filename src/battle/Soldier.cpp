/*
 * Carries a unit through set-up, fight, death and revival. Both set-ups load the stats with
 * TakeStats and end in MessageChangeEvent, which works out the job and the counter bonus and
 * refreshes steering, health bar and colours. A blow runs from Attack through Hit to the victim's
 * Damage, and on to Die when no hit points are left; the return value of Damage tells the attacker
 * about the kill. Deaths, kills, revivals and new stats are reported through SendMessageToContorl.
 */
#include "battle/Soldier.h"

#include "battle/HpLink.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "data/HerosConfig.h"
#include "data/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace tarvek {
namespace {

constexpr float kLyingSeconds = 2;
constexpr float kSinkSeconds = 2.5f;
constexpr float kGraveHeight = -2;
constexpr float kRiseSeconds = 3;

void PlayEffect(std::string_view sound, float volume) {
    SoundPlayer::Instance()->PlaySound(SoundType::EFFECT, sound, volume);
}

}  // namespace

Layer TeamLayer(TeamEnum team) {
    return LayerByName(team == TeamEnum::Enemy ? "Enemy" : "Player");
}

void Soldier::Describe(Fields& fields) {
    fields("roleTeam", roleTeam);
    fields("meshs", meshs);
    fields("matColors", matColors);
    fields("matGoldPic", matGoldPic);
}

void Soldier::OnCreate() {
    actor = GetNode().Get<SoldierActor>();
    ai = GetNode().Get<SoldierAI>();
    collider = GetNode().Get<Collider>();
}

// --- Set-up ---

void Soldier::InitMessage(RoleType type, int level) {
    roleType = type;
    roleLevel = level;
    TakeStats(RolesConfig::Instance().GetRoleConfig(type, level));
    power = RolesConfig::Instance().GetRolePower(type, level, true);
    MessageChangeEvent();
}

void Soldier::InitMessageBySet(RoleType type, int level, float newSpeed, int newAttack, int newHpMax) {
    roleType = type;
    // The table row supplies what the caller does not pass, such as the attack distance and gap.
    // The three given values must replace the row's before TakeStats copies it.
    RoleData stats = RolesConfig::Instance().GetRoleConfig(type, level);
    stats.speed = newSpeed;
    stats.attack = newAttack;
    stats.hp = newHpMax;
    TakeStats(stats);
    power = 0;
    MessageChangeEvent();
}

// Current values are set along with their bases, so a new level also heals the unit fully and
// drops any scaling of its attack.
void Soldier::TakeStats(const RoleData& stats) {
    speed = stats.speed;
    attackBase = attack = stats.attack;
    attackDistance = stats.attackDistance;
    attackGap = stats.attackGap;
    hpMax = hp = stats.hp;
    colliderDistance = stats.colliderDistance;
}

void Soldier::MessageChangeEvent() {
    heroFlag = HerosConfig::IsHeroType(roleType);
    jobType = roleType;
    if (heroFlag) jobType = HerosConfig::Instance().GetHeroConfig(HerosConfig::GetHeroIndexByType(roleType), 1).type;
    restrainTypes = RolesConfig::Instance().GetRestrain(roleType, restrainValue);

    // Comes before the steering is updated, so that a change made here to the fresh stats is among
    // the values passed on.
    EnvironmentMessageCheck();
    ai->UpdateMessage(speed, attackDistance, attackGap, colliderDistance);

    // The bar is made at the first set-up and kept, so later ones only refresh it.
    if (hpObj) {
        hpObj->UpdateMessage();
    } else {
        hpObj = Instantiate(Prefab("HpProgress"), &GetNode()).Get<HpLink>();
        hpObj->SetLinkRole(*this);
    }
    WearTeamColors();
    SendMessageToContorl(*this, kStatsChange);
}

void Soldier::WearTeamColors() {
    // The enemy's entries follow the player's: with 3 meshes, mesh 1 of an enemy wears entry 4. A
    // list that is too short makes at() throw.
    const std::size_t first = roleTeam == TeamEnum::Enemy ? meshs.size() : 0;
    for (std::size_t i = 0; i < meshs.size(); ++i) {
        Material& material = meshs[i]->material;
        material = matColors.at(first + i);
        // Has to follow the assignment of the whole material, which would otherwise overwrite this
        // texture.
        if (roleLevel == RolesConfig::Instance().MaxLevel()) material.texture = matGoldPic.at(first + i);
    }
}

// Changes the side and the layers but not the colours. Those follow at the next set-up, which is
// why the team is set before it.
void Soldier::SetTeam(TeamEnum team) {
    roleTeam = team;
    GetNode().SetLayerOfTree(TeamLayer(team));
}

// --- State ---

void Soldier::SetMovePoint(const Vec3& point, float speedUpRate) {
    ai->moveTargetPoint = point;
    moveSpeedUpRate = speedUpRate;
    ChangePlayerStatu(PlayerStatu::Move);
}

void Soldier::ChangePlayerStatu(PlayerStatu type) {
    // A dead unit accepts nothing but Dead. Revive gets past this by writing `playerStatu` itself.
    if (!CheckLive() && type != PlayerStatu::Dead) return;
    playerStatu = type;
    if (type == PlayerStatu::Move || type == PlayerStatu::Fight) return;

    // A unit that is Over without a hit point left keeps its present animation and does not stand
    // idle. StopFight still runs for it, as it does for Idle and Dead.
    if (type == PlayerStatu::Idle || (type == PlayerStatu::Over && hp >= 1)) actor->Play(ActorStatu::Idle);
    StopFight();
}

void Soldier::SetTarget(Soldier* value) {
    target = value;
    // The steering keeps its own reference to the target's node, so the two are changed or cleared
    // together.
    ai->targetTranform = value ? &value->GetNode() : nullptr;
}

bool Soldier::CheckTargetInAttackDistance() const {
    return target && Distance(Position(), target->Position()) < attackDistance;
}

void Soldier::OnPhysicsStep() {
    if (IsFighting() && target) ai->AIFixedUpdate();
    if (playerStatu == PlayerStatu::Move) ai->MoveToTarget(moveSpeedUpRate);
    EnvironmentFixedUpdate();
}

// --- Combat ---

void Soldier::Attack() {
    if (!target) return;
    Hit(*target);
    AttackCheck();
}

void Soldier::AttackCheck() const {
    // Goes by job and not by kind, so a hero sounds like the soldiers whose rules it follows.
    switch (jobType) {
        case RoleType::Archer:
            return PlayEffect(Random::Cosmetic().Range(0, 2) == 0 ? "arrow1" : "arrow2", 0.35f);
        case RoleType::Staff:
            return PlayEffect("fireball", 0.25f);
        case RoleType::Shield:
        case RoleType::Sword:
        case RoleType::Cavalry:
            return PlayEffect("sword", 0.35f);
        default:
            return;
    }
}

void Soldier::Hit(Soldier& hitTarget) {
    int damage = attack;
    // By kind and not by job, so heroes neither give nor take the bonus.
    if (std::ranges::count(restrainTypes, hitTarget.roleType) > 0) {
        // Only the bonus is rounded down: an attack of 15 with a value of 0.5 gains 7 and deals
        // 22.
        damage += FloorToInt(static_cast<float>(damage) * restrainValue);
    }
    // The attacker's battlefield adjustment is made here, after the bonus, and the victim's own
    // follows inside Damage.
    if (hitTarget.Damage(EnvironmentHitCheck(damage))) SendMessageToContorl(*this, kKillTarget);
    HitEvent();
}

bool Soldier::Damage(int damage) {
    // Because Die moves the unit out of Fight, blows that land later are ignored and cannot report
    // a second kill.
    if (!IsFighting()) return false;
    hp -= EnvironmentDamageCheck(damage);
    const bool killed = hp <= 0;
    if (killed) Die();
    // Raised after Die, so on a fatal blow listeners can find the unit already dead and its hit
    // points below zero.
    DamageEvent();
    return killed;
}

void Soldier::Heal(int value) {
    if (IsFighting()) hp = std::clamp(hp + value, 0, hpMax);
}

void Soldier::Die() {
    // Keeps a repeated call from starting a second sinking and reporting the death twice.
    if (actor->statu == ActorStatu::Die) return;
    actor->Play(ActorStatu::Die);
    collider->SetEnabled(false);
    // One tween with a delay, so that a revival can stop the sinking before it has begun.
    MoveTo(GetNode(), Axis::Y, kGraveHeight, kSinkSeconds).SetDelay(kLyingSeconds).OnComplete([this] {
        ShowMeshes(false);
    });

    // The state changes before the message and the event go out, so those who receive them find
    // the unit dead and its fight stopped.
    ChangePlayerStatu(PlayerStatu::Dead);
    SendMessageToContorl(*this, kTargetDie);
    DieEvent();
    PlayEffect("die", 0.4f);
}

bool Soldier::Revive() {
    if (CheckLive()) return false;
    hp = hpMax;
    collider->SetEnabled(true);
    ShowMeshes(true);
    playerStatu = PlayerStatu::Fight;
    actor->Play(ActorStatu::Idle);
    SendMessageToContorl(*this, kRevive);

    // The sinking has to end before the rise begins. Left running, it would pull against the new
    // tween and hide the meshes when it finished; stopped after the new one had started, it would
    // take the rise with it.
    KillTweens(GetNode());
    MoveTo(GetNode(), Axis::Y, 0, kRiseSeconds);
    return true;
}

void Soldier::ShowMeshes(bool shown) {
    for (const Ref<Drawable>& mesh : meshs) mesh->SetEnabled(shown);
}

}  // namespace tarvek
