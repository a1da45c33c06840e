/*
 * Carries out the area skills of four heroes through one common chain. InitHeroMessage takes the
 * level's values from GetHeroSkillValue, LuanchSkill goes on only if BeginCast allows it, and
 * SkillCheck gathers the enemies in range for SkillHit to damage. Hero1 and Hero6 repeat that
 * check from UpdateEvent while `skillFlag` is set, and end in SkillEnd what the cast started.
 * Hero4 and Hero9 strike once, after a delay.
 */
#include "battle/StrikeHeroes.h"

#include "battle/Projectiles.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

constexpr float kWhirlSpeedUp = 1.5f;
constexpr float kWhirlClipSeconds = 4;

constexpr float kStarFallSeconds = 1.2f;
constexpr float kStarHoldSeconds = 1.5f;

constexpr float kFireWindUpSeconds = 1.5f;
// The radius of the zone's template.
constexpr float kFireTemplateRange = 10;
constexpr float kFireFadeSeconds = 2;

constexpr float kThunderWindUpSeconds = 2;
constexpr float kThunderHoldSeconds = 3;

}  // namespace

// --- Whirlwind Glaive ---

void Hero1::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero1::GetHeroSkillValue(int level) const {
    // InitHeroMessage reads these by index, so their order matters. Level 3 gives 170 and 7
    // seconds.
    return {static_cast<float>(30 * level + 80), static_cast<float>(level) / 1.5f + 5};
}

void Hero1::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    // Halved here and again in SkillHit: at level 3, 170 becomes 85, and each hit deals 42.
    skillAttack = CeilToInt(values[0] * 0.5f);
    skillTime = values[1];
}

void Hero1::LuanchSkill() {
    if (!BeginCast()) return;
    Activate(skillTime);
    ticker.skillTimeCount = 0;
    skillEffect->Play();
    // HeroAI now leaves the gait and the attack timer alone, while the hero can go on moving.
    Steering().skillLock = true;
    // Saved before the rise, so that SkillEnd can restore it.
    heroSpeedBase = ai->speed;
    ai->speed *= kWhirlSpeedUp;
    // Fits the clip to the skill: over 7 seconds it plays at 4 / 7 of its speed.
    GetNode().Get<HeroActor>().SetSkillSpeed(kWhirlClipSeconds / skillTime);
}

void Hero1::UpdateEvent() {
    if (skillFlag && ticker.Due()) SkillCheck();
}

void Hero1::SkillCheck() {
    SkillHit(EnemiesAround(Position(), skillRange), skillAttack);
}

void Hero1::SkillHit(const SoldierList& roles, int value) {
    for (const Ref<Soldier>& role : roles) {
        role->Damage(value / 2);
        PlayPooledEffect("HitEffect", role->Position() + kUp);
    }
}

void Hero1::SkillEnd() {
    Hero::SkillEnd();
    skillEffect->Stop();
    Steering().skillLock = false;
    ai->speed = heroSpeedBase;
}

// --- Falling Star ---

void Hero4::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero4::GetHeroSkillValue(int level) const {
    return {Grown(4, 0.25f, level), Grown(120, 60, level)};
}

void Hero4::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    skillRange = values[0];
    skillAttack = FloorToInt(values[1]);
}

void Hero4::LuanchSkill() {
    if (!BeginCast()) return;
    ShowEffect(skillEffect, AimPoint());
    Delay(this, kStarFallSeconds, [this] { SkillCheck(); });
    Activate(kStarFallSeconds);
    // The hold of 1.5 seconds outlasts the fall of 1.2, so the hero stays put for 0.3 after the
    // blow.
    HoldStill(kStarHoldSeconds);
}

void Hero4::SkillCheck() {
    SkillHit(EnemiesAround(AimPoint(), skillRange), skillAttack);
}

void Hero4::SkillHit(const SoldierList& roles, int value) {
    for (const Ref<Soldier>& role : roles) role->Damage(value);
}

// --- Sea of Fire ---

void Hero6::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero6::GetHeroSkillValue(int level) const {
    return {Grown(10, 1, level), Grown(5, 0.5f, level), Grown(15, 6, level)};
}

void Hero6::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    skillRange = values[0];
    skillTime = values[1];
    skillAttack = FloorToInt(values[2]);
}

void Hero6::LuanchSkill() {
    if (!BeginCast()) return;
    HoldStill(kFireWindUpSeconds);
    WindUp(kFireWindUpSeconds, [this] {
        // Put out first, because the next line drops the reference to the old zone.
        PutOutFire();
        skillEffectObj = Instantiate(skillEffect);
        skillEffectObj->SetPosition(AimPoint());
        // Keeps the flames as wide as the damage: a range of 12 scales the template by 1.2.
        skillEffectObj->SetLocalScale(skillRange / kFireTemplateRange);
        skillEffectObj->Get<ParticleSystem>().Play();
    });
}

void Hero6::UpdateEvent() {
    if (skillFlag && ticker.Due()) SkillCheck();
}

void Hero6::SkillCheck() {
    // Centred on the zone and not on the target, so the fire burns where it was lit. The zone has
    // to exist before `skillFlag` lets this run.
    SkillHit(EnemiesAround(skillEffectObj->Position(), skillRange), skillAttack);
}

void Hero6::SkillHit(const SoldierList& roles, int value) {
    for (const Ref<Soldier>& role : roles) role->Damage(value / 2);
}

void Hero6::SkillEnd() {
    Hero::SkillEnd();
    PutOutFire();
}

void Hero6::PutOutFire() const {
    // Empty until a first cast has wound up, and OnDestroy may come before that.
    if (!skillEffectObj) return;
    skillEffectObj->Get<ParticleSystem>().Stop();
    skillEffectObj->DestroyAfter(kFireFadeSeconds);
}

// --- Thunderclap ---

void Hero9::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero9::GetHeroSkillValue(int level) const {
    // The second value is the length of the stun in seconds, not of the cast: 3 at level 5.
    return {Grown(60, 10, level), static_cast<float>(level) / 5 + 2};
}

void Hero9::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    skillAttack = FloorToInt(values[0]);
    skillTime = values[1];
}

void Hero9::LuanchSkill() {
    if (!BeginCast()) return;
    HoldStill(kThunderHoldSeconds);
    WindUp(kThunderWindUpSeconds, [this] {
        skillEffect->Play();
        SkillCheck();
    });
}

void Hero9::SkillCheck() {
    SkillHit(EnemiesAround(Position(), skillRange), skillAttack);
}

void Hero9::SkillHit(const SoldierList& roles, int value) {
    for (const Ref<Soldier>& role : roles) {
        role->Damage(value);
        // A stun plays the idle clip, which would stand the fallen up again.
        if (role->CheckLive()) role->ai->ChangeStatu(AiStatu::Dizziness, skillTime);
    }
}

}  // namespace tarvek
