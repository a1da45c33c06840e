/*
 * Holds the skills of six heroes, which share one course. InitHeroMessage turns the level into the
 * numbers of the skill, LuanchSkill stops if BeginCast refuses and otherwise holds the hero still,
 * and SkillEnd takes back what the skill changed. Two heroes start their effect at once and add
 * the hold to the active time; the other four hand it to WindUp, so it starts only when the
 * wind-up is over. Each SkillEnd calls the base class first and then undoes its own part.
 */
#include "battle/BoostHeroes.h"

#include "battle/FightControl.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace tarvek {
namespace {

// How long each hero stands still for the skill's clip.
constexpr float kVolleyHoldSeconds = 1;
constexpr float kRageHoldSeconds = 1.5f;
constexpr float kRainWindUpSeconds = 2;
constexpr float kBellWindUpSeconds = 2;
constexpr float kGuardWindUpSeconds = 1;
constexpr float kCryWindUpSeconds = 1.5f;

// In world axes, whichever way the hero faces.
const Vec3 kFirstGuardOffset{-3, 0, -3};
// Guards stand in a row along z. For a hero at the origin the first is at z -3, the second at 3
// and a third would be at 9, all at x -3.
const Vec3 kGuardSpacing{0, 0, 6};
constexpr float kGuardDepth = 2;

}  // namespace

void BoostEffects::Describe(Fields& fields) {
    fields("skillEffect", skillEffect);
    fields("skillBuff", skillBuff);
}

void BoostEffects::Play() const {
    skillEffect->Play();
    skillBuff->Play();
}

// Ends the buff alone; skillEffect is not touched.
void BoostEffects::Stop() const {
    skillBuff->Stop();
}

// --- Swallow Volley ---

void Hero2::Describe(Fields& fields) {
    Hero::Describe(fields);
    effects.Describe(fields);
}

// WireGame also offers this list to the data layer, which asks the Hero of a prefab's template. It
// must therefore depend on the level alone, and not on anything that InitHeroMessage sets.
std::vector<float> Hero2::GetHeroSkillValue(int level) const {
    return {Grown(8, 1, level)};
}

void Hero2::InitHeroMessage(int level) {
    skillTime = GetHeroSkillValue(level)[0];
    // Both the halving and the return start from this value, so repeated casts cannot add up.
    attackGapBase = attackGap;
}

// The actor and the AI each keep a pace of their own, so the two are changed together.
void Hero2::ShootEvery(float seconds) {
    actor->SetAttackSpeed(seconds);
    ai->attackGap = seconds;
}

void Hero2::LuanchSkill() {
    if (!BeginCast()) return;
    // The hold is added so that it does not eat into the skill: a skillTime of 8 gives 9 seconds,
    // of which 8 are left once the hero can move.
    Activate(skillTime + kVolleyHoldSeconds);
    HoldStill(kVolleyHoldSeconds);
    effects.Play();
    ShootEvery(attackGapBase * 0.5f);
}

void Hero2::SkillEnd() {
    Hero::SkillEnd();
    effects.Stop();
    ShootEvery(attackGapBase);
}

// --- Tiger's Rage ---

void Hero3::Describe(Fields& fields) {
    Hero::Describe(fields);
    effects.Describe(fields);
}

// The attack factor comes first and the seconds second. InitHeroMessage reads them by position, so
// the two must change together.
std::vector<float> Hero3::GetHeroSkillValue(int level) const {
    return {Grown(3, 0.5f, level), Grown(6, 1, level)};
}

void Hero3::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    skillAttackRate = values[0];
    skillTime = values[1];
}

void Hero3::LuanchSkill() {
    if (!BeginCast()) return;
    Activate(skillTime + kRageHoldSeconds);
    HoldStill(kRageHoldSeconds);
    effects.Play();
    ScaleAttack(skillAttackRate);
}

void Hero3::SkillEnd() {
    Hero::SkillEnd();
    effects.Stop();
    // Set back from attackBase and not divided by the rate, so no rounding is left behind.
    attack = attackBase;
}

// --- Spring Rain ---

void Hero5::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero5::GetHeroSkillValue(int level) const {
    return {Grown(8, 1, level), Grown(20, 6, level)};
}

void Hero5::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    skillTime = values[0];
    // Healing is counted in whole points, so a fraction is rounded down.
    skillHealValue = FloorToInt(values[1]);
}

void Hero5::LuanchSkill() {
    if (!BeginCast()) return;
    HoldStill(kRainWindUpSeconds);
    WindUp(kRainWindUpSeconds, [this] { skillEffect->Play(); });
}

void Hero5::UpdateEvent() {
    // The ticker is asked only while the skill is on.
    if (skillFlag && ticker.Due()) SkillCheck();
}

void Hero5::SkillCheck() {
    // The team is looked up again at each tick, so whoever has joined since the cast is healed as
    // well.
    SkillHit(LivingTeam(), skillHealValue);
}

void Hero5::SkillHit(const SoldierList& roles, int value) {
    for (const Ref<Soldier>& role : roles) role->Heal(value);
}

void Hero5::SkillEnd() {
    Hero::SkillEnd();
    skillEffect->Stop();
}

// --- Golden Bell ---

void Hero7::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillEffect", skillEffect);
}

std::vector<float> Hero7::GetHeroSkillValue(int level) const {
    return {Grown(8, 0.5f, level)};
}

void Hero7::InitHeroMessage(int level) {
    skillTime = GetHeroSkillValue(level)[0];
}

void Hero7::LuanchSkill() {
    if (!BeginCast()) return;
    HoldStill(kBellWindUpSeconds);
    // The attack doubles only when the wind-up ends. SkillEnd assigns the base value, which is
    // right whether or not this has run.
    WindUp(kBellWindUpSeconds, [this] {
        skillEffect->Play();
        ScaleAttack(2);
    });
}

void Hero7::SkillEnd() {
    Hero::SkillEnd();
    attack = attackBase;
    skillEffect->Stop();
}

// --- Clay Guard ---

void Hero8::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("helperNum", helperNum);
    fields("helperPrefab", helperPrefab);
    fields("skillEffectPrefab", skillEffectPrefab);
}

void Hero8::OnCreate() {
    Hero::OnCreate();
    // The guards fall with their hero as well as at the end of the skill.
    DieEvent.Add(this, &Hero8::HelpersDieAction);
}

std::vector<float> Hero8::GetHeroSkillValue(int level) const {
    return {Grown(8, 1, level)};
}

void Hero8::InitHeroMessage(int level) {
    skillTime = GetHeroSkillValue(level)[0];
}

void Hero8::LuanchSkill() {
    if (!BeginCast()) return;
    // Forgets the guards of the cast before; the list is only for those of the current one.
    helpers.clear();
    for (int i = 0; i < helperNum; ++i) {
        helpers.emplace_back(RaiseHelper(Position() + kFirstGuardOffset + kGuardSpacing * static_cast<float>(i)));
    }
    HoldStill(kGuardWindUpSeconds);
    WindUp(kGuardWindUpSeconds, [this] {
        for (const Ref<Soldier>& helper : helpers) {
            // A guard joins the fight only if it is still waiting and the hero has lived through
            // the wind-up.
            if (helper->IsWaiting() && CheckLive()) EnlistHelper(*helper);
        }
    });
}

// Places a guard 2 units below its spot and lets it rise to local height 0. The rise takes as long
// as the wind-up, so it is complete when EnlistHelper is due. It gets the hero's parent, so that
// it does not move along with the hero, and copies only the turn about the vertical axis.
Soldier& Hero8::RaiseHelper(const Vec3& spot) const {
    Node& node = Instantiate(helperPrefab, GetNode().Parent());
    node.SetPosition(spot - kUp * kGuardDepth);
    node.SetLocalEuler({0, GetNode().LocalEuler().y, 0});
    MoveLocalTo(node, Axis::Y, 0, kGuardWindUpSeconds).SetEase(Ease::InOutSine);
    ShowEffect(skillEffectPrefab, spot);

    // It rises in its side's colours, but stays off that side's layer until it can be hurt.
    Soldier& helper = node.Get<Soldier>();
    helper.roleTeam = roleTeam;
    helper.WearTeamColors();
    return helper;
}

// The order matters: the side and the numbers are in place before the guard starts to fight, and
// it is on the fight's list before all targets are chosen anew. It gets half of the hero's attack
// and health: 30 and 200 give 15 and 100.
void Hero8::EnlistHelper(Soldier& helper) const {
    helper.SetTeam(roleTeam);
    helper.InitMessageBySet(RoleType::Shield, roleLevel, speed, attack / 2, hpMax / 2);
    helper.ChangePlayerStatu(PlayerStatu::Fight);
    FightControl::Instance()->AddRole({helper});
    FightControl::Instance()->UpdateAllTarget();
}

void Hero8::SkillEnd() {
    Hero::SkillEnd();
    HelpersDieAction();
}

void Hero8::HelpersDieAction() {
    for (const Ref<Soldier>& helper : helpers) {
        // Both SkillEnd and the hero's death lead here, so guards that are gone or no longer
        // fighting are passed over.
        if (helper && helper->IsFighting()) helper->Die();
    }
}

// --- War Cry ---

void Hero10::Describe(Fields& fields) {
    Hero::Describe(fields);
    effects.Describe(fields);
    fields("playerEmblem", playerEmblem);
    fields("enemyEmblem", enemyEmblem);
}

std::vector<float> Hero10::GetHeroSkillValue(int level) const {
    return {Grown(50, 10, level), Grown(8, 1, level)};
}

void Hero10::InitHeroMessage(int level) {
    const std::vector<float> values = GetHeroSkillValue(level);
    // The first value is a percentage: 50 becomes 0.5, which AttackChange turns into a factor of
    // 1.5.
    attackUpRate = values[0] / 100;
    skillTime = values[1];
}

void Hero10::LuanchSkill() {
    WearSideEmblem();
    if (!BeginCast()) return;
    HoldStill(kCryWindUpSeconds);
    WindUp(kCryWindUpSeconds, [this] {
        effects.Play();
        AttackChange(1);
    });
}

void Hero10::SkillEnd() {
    Hero::SkillEnd();
    effects.Stop();
    AttackChange(0);
}

// Before the cast effect plays, since it shows the emblem from the first moment.
void Hero10::WearSideEmblem() {
    const Picture& own = roleTeam == TeamEnum::Enemy ? enemyEmblem : playerEmblem;
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        Picture& picture = system->material.texture;
        // Only the two emblems are exchanged, and the other textures of the effect stay as they
        // are. Testing for both lets the right one be found again after an earlier swap.
        if (picture == playerEmblem || picture == enemyEmblem) picture = own;
    }
}

// A factor of 1 is the way back, so this relies on ScaleAttack working from the base attack and
// not from the current one. The team is looked up on each call, so a soldier who joins after the
// cry has started is not raised by it.
void Hero10::AttackChange(int isUp) const {
    for (const Ref<Soldier>& role : LivingTeam()) role->ScaleAttack(isUp == 1 ? attackUpRate + 1 : 1);
}

}  // namespace tarvek
