#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/Soldier.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

namespace tarvek {

class HeroAI;

// A general: a unit with stats from the hero table, energy that fills as it fights, and a skill. The enemy's heroes
// launch theirs as soon as they can; the player's wait for a tap on their panel. A skill goes from charging to ready,
// through a wind-up for some heroes, to active, and then back to charging.
class Hero : public Soldier {
public:
    int heroIndex = -1;
    int energy = 0;
    int energyNeed = 0;
    // For a second of fighting, for a blow dealt and for a blow taken.
    std::array<int, 3> energyGain{};
    bool skillReadyFlag = false;
    bool skillFlag = false;
    float skillTime = 0;
    LayerMask skillTriggerLayer = LayerMask::All();
    // Optional: what shows from the launch on, while a skill winds up and as it opens.
    Ref<ParticleSystem> castEffect;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void InitMessage(RoleType type, int level) override;
    void StartFight() override;
    void StopFight() override;

    // "reset", or "add" with the source: "auto", "attack" or "damage".
    void ChangeEnergy(std::string_view type, std::string_view message = {});
    void AutoEnergyCheck();
    void SkillKill() { skillReadyFlag = false; }

    // Reads the skill's numbers for a level into the hero's own fields.
    virtual void InitHeroMessage(int level) = 0;
    // Does nothing unless the hero is alive and ready, with no skill active.
    virtual void LuanchSkill() = 0;
    // What an area skill does to the units it found, and the search for them.
    virtual void SkillHit(const SoldierList& /*roles*/, int /*value*/) {}
    virtual void SkillCheck() {}
    // May run twice for one cast: when the hero stops fighting, and again when the skill's time is up.
    virtual void SkillEnd() { skillFlag = false; }
    // The skill's work in each frame.
    virtual void UpdateEvent() {}
    // The numbers that the skill's tip shows. They depend on the level alone, so a template can be asked.
    virtual std::vector<float> GetHeroSkillValue(int level) const = 0;

protected:
    // Counts out the repeated ticks of an active skill.
    struct SkillTicker {
        float skillTriggerGap;
        float skillTimeCount = 1;

        // To be asked once a frame.
        bool Due();
    };

    // The start of every launch: false when the hero may not cast; otherwise spends the energy and begins the clip.
    bool BeginCast();
    // Keeps the hero from moving and attacking.
    void HoldStill(float seconds);
    // Makes the skill active, and ends it after that long.
    void Activate(float seconds);
    // After that long, makes the skill active for `skillTime` and runs `release`, even if the hero has fallen
    // meanwhile.
    void WindUp(float seconds, Action release);

    // A skill number that rises evenly with the level.
    static float Grown(float base, float perLevel, int level) { return perLevel * static_cast<float>(level) + base; }
    // Plays a copy of a one-shot effect on the field.
    static void ShowEffect(const Prefab& effect, const Vec3& position);

    HeroAI& Steering() const;
    // The target's position, or the hero's own when it has none.
    Vec3 AimPoint() const;
    SoldierList EnemiesAround(const Vec3& center, float radius) const;
    // The living units of the hero's side, itself included.
    SoldierList LivingTeam() const;

private:
    float energyTimeCount = 0;
    // Each cast replaces these, so that an earlier one cannot cut it short.
    Tween holdTimer;
    Tween endTimer;
};

// The heroes who fight with a bow.
class ArcherHero : public Hero {
public:
    void Attack() override;
};

// The heroes who throw fire.
class StaffHero : public Hero {
public:
    void Attack() override;
};

}  // namespace tarvek
