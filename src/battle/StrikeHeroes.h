#pragma once

#include "battle/Hero.h"

namespace engine {
class ParticleSystem;
}

// The heroes whose skills strike an area.
namespace tarvek {

// Whirlwind Glaive: spins on through the enemy at a run, striking all around.
class Hero1 : public Hero {
public:
    Ref<ParticleSystem> skillEffect;
    float skillRange = 4;
    int skillAttack = 0;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void UpdateEvent() override;
    void SkillCheck() override;
    void SkillHit(const SoldierList& roles, int value) override;
    void SkillEnd() override;

private:
    SkillTicker ticker{0.5f};
    float heroSpeedBase = 0;
};

// Falling Star: one great blast on the target.
class Hero4 : public ArcherHero {
public:
    Prefab skillEffect;
    float skillRange = 0;
    int skillAttack = 0;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillCheck() override;
    void SkillHit(const SoldierList& roles, int value) override;
};

// Sea of Fire: sets the ground around the target burning.
class Hero6 : public StaffHero {
public:
    Prefab skillEffect;
    float skillRange = 0;
    int skillAttack = 0;
    // The zone of the latest cast.
    Ref<Node> skillEffectObj;

    void Describe(Fields& fields) override;
    // The fallen of one wave are cleared away for the next, and their timers go with them.
    void OnDestroy() override { PutOutFire(); }
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void UpdateEvent() override;
    void SkillCheck() override;
    void SkillHit(const SoldierList& roles, int value) override;
    void SkillEnd() override;

private:
    void PutOutFire() const;

    SkillTicker ticker{0.5f};
};

// Thunderclap: a blast around himself that stuns whoever survives it.
class Hero9 : public Hero {
public:
    Ref<ParticleSystem> skillEffect;
    float skillRange = 5;
    int skillAttack = 0;

    void Describe(Fields& fields) override;
    std::vector<float> GetHeroSkillValue(int level) const override;
    void InitHeroMessage(int level) override;
    void LuanchSkill() override;
    void SkillCheck() override;
    void SkillHit(const SoldierList& roles, int value) override;
};

}  // namespace tarvek
