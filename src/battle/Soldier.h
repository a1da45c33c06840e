#pragma once

#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {
class Collider;
}

namespace tarvek {

class HpLink;
class Soldier;
class SoldierActor;
class SoldierAI;
struct RoleData;

using SoldierList = std::vector<Ref<Soldier>>;

// The collision layer that a side's units stand on.
Layer TeamLayer(TeamEnum team);

inline TeamEnum OpponentOf(TeamEnum team) {
    return team == TeamEnum::Player ? TeamEnum::Enemy : TeamEnum::Player;
}

// One unit on the field, soldier or hero: its stats, its battle state, its target, and the combat rules that every
// unit shares. Steering is in the SoldierAI beside it and animation in the SoldierActor. A new unit is given SetTeam,
// then InitMessage, and is then handed to FightControl.
class Soldier : public Component {
public:
    enum class PlayerStatu { Idle, Move, Fight, Over, Dead };
    enum class ActorStatu { Idle, Run, Attack, Die, Skill };

    // How a unit reports to the battle manager, and what it can say.
    using SendMessage = Event<Soldier&, std::string_view>;
    static constexpr std::string_view kTargetDie = "TargetDie";
    static constexpr std::string_view kKillTarget = "KillTarget";
    static constexpr std::string_view kRevive = "Revive";
    static constexpr std::string_view kStatsChange = "StatsChange";

    TeamEnum roleTeam = TeamEnum::Player;
    std::vector<Ref<Drawable>> meshs;
    // A material for each mesh on the player's side, then one for each on the enemy's.
    std::vector<Material> matColors;
    // Their textures at the top level, in the same order.
    std::vector<Picture> matGoldPic;

    PlayerStatu playerStatu = PlayerStatu::Idle;
    RoleType roleType = RoleType::None;
    Ref<SoldierActor> actor;
    Ref<SoldierAI> ai;

    int roleLevel = 0;
    float speed = 0;
    // Skills always write `attack` from `attackBase`, so that they never compound.
    int attackBase = 0;
    int attack = 0;
    float attackDistance = 0;
    float attackGap = 0;
    int hpMax = 0;
    int hp = 0;
    float colliderDistance = 0;
    int power = 0;
    float moveSpeedUpRate = 1;

    SendMessage SendMessageToContorl;
    Event<> HitEvent;     // after every blow dealt, whether or not it hurt
    Event<> DamageEvent;  // after every blow taken while fighting
    Event<> DieEvent;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    // --- Set-up ---

    virtual void InitMessage(RoleType type, int level);
    // The same kind at a new level.
    void UpdateMessage(int level) { InitMessage(roleType, level); }
    // For summoned units, which count for no power and keep their `roleLevel`.
    void InitMessageBySet(RoleType type, int level, float newSpeed, int newAttack, int newHpMax);
    void SetTeam(TeamEnum team);
    // Puts on the colours of `roleTeam`. Every set-up does this.
    void WearTeamColors();

    bool HeroFlag() const { return heroFlag; }
    // The soldier kind whose rules the unit follows; a hero's comes from its table row.
    RoleType JobType() const { return jobType; }

    // --- State ---

    void SetMovePoint(const Vec3& point, float speedUpRate);
    // Only Revive leaves Dead.
    void ChangePlayerStatu(PlayerStatu type);
    bool IsWaiting() const { return playerStatu == PlayerStatu::Idle; }
    bool IsFighting() const { return playerStatu == PlayerStatu::Fight; }
    bool CheckLive() const { return playerStatu != PlayerStatu::Dead; }
    float HpShare() const { return Clamp01(static_cast<float>(hp) / static_cast<float>(hpMax)); }
    // The hit points that the battlefield and the weather have given, less those they have taken, since the unit was
    // made: the health bar shows these apart from blows and heals.
    int EnvironmentHpChange() const { return environmentHpChange; }

    virtual void StartFight() {}
    virtual void StopFight() {}
    virtual void FindTarget() {}

    Vec3 Position() const { return GetNode().Position(); }
    // Null when there is none, or when it has been destroyed.
    Soldier* Target() const { return target.Get(); }
    void SetTarget(Soldier* value);
    bool CheckTargetInAttackDistance() const;

    // --- Combat ---

    // The strike, called by the attack animation as the blow lands.
    virtual void Attack();
    // Deals this unit's full blow, with its counter bonus.
    virtual void Hit(Soldier& hitTarget);
    // Takes a blow, if fighting. True when it killed.
    virtual bool Damage(int damage);
    virtual void Heal(int value);
    virtual void Die();
    // False for a unit that is not dead.
    virtual bool Revive();
    // Sets `attack` to a multiple of `attackBase`.
    void ScaleAttack(float factor) { attack = FloorToInt(static_cast<float>(attackBase) * factor); }
    // Plays the sound of this unit's weapon.
    void AttackCheck() const;

    // --- What the battlefield and the weather do to the unit ---

    virtual void EnvironmentMessageCheck();
    virtual void EnvironmentFixedUpdate();
    virtual int EnvironmentHitCheck(int damageBase);
    virtual int EnvironmentDamageCheck(int damageBase);

protected:
    void TakeStats(const RoleData& stats);
    // Passes freshly set stats on to everything that depends on them. Every set-up ends with it.
    void MessageChangeEvent();

private:
    void ShowMeshes(bool shown);

    Ref<Soldier> target;
    Ref<Collider> collider;
    Ref<HpLink> hpObj;
    bool heroFlag = false;
    RoleType jobType = RoleType::None;
    float environmentTimecount = 0;
    int environmentHpChange = 0;

    // Kept from the soldier table, which would otherwise be asked at every blow.
    std::vector<RoleType> restrainTypes;
    float restrainValue = 0;
};

class Shield : public Soldier {};
class Sword : public Soldier {};
class Cavalry : public Soldier {};

class Archer : public Soldier {
public:
    void Attack() override;
};

class Staff : public Soldier {
public:
    void Attack() override;
};

}  // namespace tarvek
