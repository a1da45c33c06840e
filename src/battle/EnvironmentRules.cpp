// What the battlefields and the weathers do to units. Where both have a rule, the battlefield's comes first.
#include <variant>

#include "battle/EnvironmentControl.h"
#include "battle/Soldier.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tarvek {

namespace {

// Speed, Attack, HpMax and Reach are worked into a unit's stats by EnvironmentMessageCheck; the
// other three are looked up during the fight.
enum class Effect {
    Speed,
    Attack,
    HpMax,
    Reach,
    HpEachSecond,  // the amount is added; every other is a factor
    LuckyBlow,     // on every second blow dealt, by chance
    BlowTaken,
};

using UnitTest = bool (*)(const Soldier&);

bool Anyone(const Soldier&) {
    return true;
}
bool Rider(const Soldier& unit) {
    return unit.JobType() == RoleType::Cavalry;
}
bool OnFoot(const Soldier& unit) {
    return !Rider(unit);
}
bool RiderOrHero(const Soldier& unit) {
    return Rider(unit) || unit.HeroFlag();
}
bool NoHero(const Soldier& unit) {
    return !unit.HeroFlag();
}
bool Bowman(const Soldier& unit) {
    return unit.JobType() == RoleType::Archer;
}
bool Shooter(const Soldier& unit) {
    return Bowman(unit) || unit.JobType() == RoleType::Staff;
}
bool Defender(const Soldier& unit) {
    return unit.roleTeam == TeamEnum::Enemy;
}
bool PlayerBowman(const Soldier& unit) {
    return Bowman(unit) && !Defender(unit);
}
bool EnemyBowman(const Soldier& unit) {
    return Bowman(unit) && Defender(unit);
}

struct Rule {
    // Holds one or the other, so that a single table serves both kinds of condition.
    std::variant<SceneType, WeatherType> condition;
    UnitTest appliesTo;
    Effect effect;
    float amount;
};

// Rules that hold together are applied one after another in this order. A unit on foot in the
// Muddy scene under RainBig has its speed multiplied by 0.7 and then by 0.8, which leaves 56 %.
constexpr Rule kRules[] = {
    {SceneType::Muddy, OnFoot, Effect::Speed, 0.7f},
    {SceneType::Forest, Bowman, Effect::LuckyBlow, 2},
    {SceneType::Desert, Rider, Effect::Speed, 0.7f},
    {SceneType::Icefield, RiderOrHero, Effect::Speed, 1.2f},
    {SceneType::City, Defender, Effect::HpEachSecond, 5},
    {WeatherType::RainSmall, Shooter, Effect::Attack, 0.8f},
    {WeatherType::RainBig, OnFoot, Effect::Speed, 0.8f},
    {WeatherType::SnowSmall, NoHero, Effect::BlowTaken, 1.2f},
    {WeatherType::SnowBig, OnFoot, Effect::Speed, 0.7f},
    {WeatherType::SnowBig, OnFoot, Effect::HpMax, 0.8f},
    {WeatherType::WindForward, PlayerBowman, Effect::Reach, 1.3f},
    {WeatherType::WindForward, EnemyBowman, Effect::Reach, 0.7f},
    {WeatherType::WindBack, PlayerBowman, Effect::Reach, 0.7f},
    {WeatherType::WindBack, EnemyBowman, Effect::Reach, 1.3f},
    {WeatherType::PoisonCloud, Anyone, Effect::HpEachSecond, -5},
};

// Calls `apply` with the amount of each rule of one effect that holds for the unit now. A scene without an
// environment has no rules.
template <class Apply>
void ForEachRule(const Soldier& unit, Effect effect, Apply apply) {
    const Ref<EnvironmentControl> environment = EnvironmentControl::Instance();
    if (!environment) return;
    // Both are wrapped in the variant type of the rules. Variants are equal only if they hold the
    // same alternative, so a scene never matches a weather that has the same number.
    const decltype(Rule::condition) scene = environment->sceneIndex, weather = environment->weatherIndex;
    for (const Rule& rule : kRules) {
        if (rule.effect != effect || (rule.condition != scene && rule.condition != weather)) continue;
        if (rule.appliesTo(unit)) apply(rule.amount);
    }
}

int Scaled(int value, float factor) {
    return FloorToInt(static_cast<float>(value) * factor);
}

}  // namespace

// Multiplies the current stats in place, so it belongs after they have been set afresh. A second
// run on the same stats would compound: a speed factor of 0.7 would become 0.49.
void Soldier::EnvironmentMessageCheck() {
    ForEachRule(*this, Effect::Speed, [&](float factor) { speed *= factor; });
    ForEachRule(*this, Effect::Attack, [&](float factor) { attack = Scaled(attack, factor); });
    // Current hp is set along with the maximum: a unit with 100 ends at 80 of 80 under SnowBig,
    // even if it was hurt before.
    ForEachRule(*this, Effect::HpMax, [&](float factor) { hp = hpMax = Scaled(hpMax, factor); });
    ForEachRule(*this, Effect::Reach, [&](float factor) { attackDistance *= factor; });
}

void Soldier::EnvironmentFixedUpdate() {
    if (!IsFighting()) return;
    environmentTimecount += Time::kPhysicsStep;
    if (environmentTimecount < 1) return;
    // Whatever ran past the full second is dropped, not carried over.
    environmentTimecount = 0;
    // No blow is struck, so this raises no event and never kills.
    ForEachRule(*this, Effect::HpEachSecond, [&](float change) {
        const int before = hp;
        // Each rule is clamped by itself, so order counts. A City defender under PoisonCloud with
        // 100 of 100 hp gains nothing from the +5 and then drops to 95; with 50 it goes to 55 and
        // back to 50.
        hp = std::max(std::min(hp + RoundToInt(change), hpMax), 1);
        // Adds up what really changed, not the rule's amount: 3 hp under a change of -5 ends at 1
        // and records -2.
        environmentHpChange += hp - before;
    });
}

// Applies to the blow a unit deals. The draw gives 0 or 1, so a bowman in the Forest deals 60 in
// place of 30 about half the time.
int Soldier::EnvironmentHitCheck(int damageBase) {
    ForEachRule(*this, Effect::LuckyBlow, [&](float factor) {
        if (Random::Range(0, 2) == 0) damageBase = Scaled(damageBase, factor);
    });
    return damageBase;
}

// Applies to the blow a unit takes: under SnowSmall a blow of 25 becomes 30 for anyone but a hero.
int Soldier::EnvironmentDamageCheck(int damageBase) {
    ForEachRule(*this, Effect::BlowTaken, [&](float factor) { damageBase = Scaled(damageBase, factor); });
    return damageBase;
}

}  // namespace tarvek
