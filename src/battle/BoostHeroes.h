#pragma once

#include "battle/Hero.h"

namespace engine {
class ParticleSystem;
}

// The heroes whose skills strengthen, heal or summon.
namespace tarvek {

// The looks of a boost: a flash as it begins, and a glow for as long as it lasts.
struct BoostEffects {
    Ref<ParticleSystem> skillEffect;
    Ref<ParticleSystem> skillBuff;

    void Describe(Fields& fields);
    void Play() const;
    void Stop() const;
};

// Swallow Volley: shoots twice as fast.
class Hero2 : public ArcherHero {
public:
    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillEnd() override;

private:
    void ShootEvery(float seconds);

    BoostEffects effects;
    float attackGapBase = 0;
};

// Tiger's Rage: multiplies his own attack.
class Hero3 : public Hero {
public:
    float skillAttackRate = 1;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillEnd() override;

private:
    BoostEffects effects;
};

// Spring Rain: heals her whole side every second.
class Hero5 : public StaffHero {
public:
    Ref<ParticleSystem> skillEffect;
    int skillHealValue = 0;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void UpdateEvent() override;
    void SkillCheck() override;
    void SkillHit(const SoldierList& roles, int value) override;
    void SkillEnd() override;

private:
    SkillTicker ticker{1};
};

// Golden Bell: strikes twice as hard, and cannot be hurt.
class Hero7 : public Hero {
public:
    Ref<ParticleSystem> skillEffect;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillEnd() override;
    bool Damage(int damage) override { return !skillFlag && Hero::Damage(damage); }
};

// Clay Guard: raises shield bearers from the ground, who crumble when the skill ends or he falls.
class Hero8 : public Hero {
public:
    int helperNum = 2;
    Prefab helperPrefab;
    Prefab skillEffectPrefab;
    // Those of the latest cast.
    SoldierList helpers;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillEnd() override;
    void HelpersDieAction();

private:
    Soldier& RaiseHelper(const Vec3& spot) const;
    void EnlistHelper(Soldier& helper) const;
};

// War Cry: raises the attack of his whole side.
class Hero10 : public Hero {
public:
    // 0.6 is 60 % more.
    float attackUpRate = 0;
    // The order's emblem over the cry, in the colours of either side: each cast shows that of the hero's own.
    Picture playerEmblem;
    Picture enemyEmblem;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillEnd() override;
    // Raises the attack of the living for 1, and puts it back for anything else.
    void AttackChange(int isUp) const;

private:
    void WearSideEmblem();

    BoostEffects effects;
};

}  // namespace tarvek
