/*
 * Runs what all heroes share in a fight: a one-second timer and the blow events bring in energy,
 * and a full charge marks the skill ready. An enemy's hero then launches from inside ChangeEnergy,
 * while a player's stays ready until LuanchSkill is called from elsewhere. BeginCast spends the
 * energy, Activate or WindUp raises skillFlag, and SkillEnd lowers it; no energy is added while
 * either flag is up. InitMessage supplies the energy limits and the enemy layer, so it has to come
 * before the fight.
 */
#include "battle/Hero.h"

#include "battle/FightControl.h"
#include "battle/Projectiles.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "board/GameControl.h"
#include "data/HerosConfig.h"
#include "data/ParticleMaker.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace tarvek {

namespace {

constexpr float kEffectLifeSeconds = 10;

// In the order of `energyGain`.
constexpr std::string_view kEnergySources[] = {"auto", "attack", "damage"};

}  // namespace

void Hero::Describe(Fields& fields) {
    Soldier::Describe(fields);
    fields("castEffect", castEffect);
}

void Hero::OnCreate() {
    Soldier::OnCreate();
    // Here and not in the set-up, which runs again whenever the hero is upgraded on the board.
    HitEvent.Add(this, [this] { ChangeEnergy("add", "attack"); });
    DamageEvent.Add(this, [this] { ChangeEnergy("add", "damage"); });
    // SkillKill takes away the ready mark but leaves the energy as it is, so a full hero who falls
    // can still be full afterwards.
    DieEvent.Add(this, &Hero::SkillKill);
}

// roleTeam must be set beforehand, since the layer searched for enemies is worked out from it.
// InitHeroMessage comes last and so finds the level, the stats and the layer in place.
void Hero::InitMessage(RoleType type, int level) {
    roleType = type;
    roleLevel = level;
    heroIndex = HerosConfig::GetHeroIndexByType(type);

    const HeroData stats = HerosConfig::Instance().GetHeroConfig(heroIndex, level);
    TakeStats(stats);
    power = HerosConfig::Instance().GetHeroPower(heroIndex, level);
    MessageChangeEvent();

    energy = 0;
    energyNeed = stats.energyNeed;
    energyGain = stats.energyGain;
    skillTriggerLayer = LayerMask::Of(TeamLayer(OpponentOf(roleTeam)));
    InitHeroMessage(level);
}

void Hero::StartFight() {
    if (roleTeam == TeamEnum::Player) GameControl::Instance()->SkillShow(heroIndex, *this);
}

void Hero::StopFight() {
    if (skillFlag) SkillEnd();
}

void Hero::OnUpdate() {
    UpdateEvent();
    AutoEnergyCheck();
}

// --- Energy ---

void Hero::AutoEnergyCheck() {
    energyTimeCount += Time::Delta();
    if (energyTimeCount < 1) return;
    energyTimeCount = 0;
    ChangeEnergy("add", "auto");
}

void Hero::ChangeEnergy(std::string_view type, std::string_view message) {
    if (type == "reset") {
        energy = 0;
        skillReadyFlag = false;
    }
    if (type != "add" || skillReadyFlag || skillFlag || !IsFighting()) return;

    // Gains and names are paired by index, so the two arrays must keep the same length and order.
    for (std::size_t source = 0; source < energyGain.size(); ++source) {
        if (message == kEnergySources[source]) energy += energyGain[source];
    }
    if (energy < energyNeed) return;
    // With a need of 100, 95 plus a gain of 10 is cut back to 100.
    energy = energyNeed;
    skillReadyFlag = true;
    if (roleTeam == TeamEnum::Enemy) LuanchSkill();
}

// --- The steps that skills are made of ---

bool Hero::BeginCast() {
    if (!CheckLive() || skillFlag || !skillReadyFlag) return false;
    // This lowers skillReadyFlag too, so a second launch is refused until the energy has filled
    // again.
    ChangeEnergy("reset");
    actor->Play(ActorStatu::Skill);
    // Whose skill it is, in the side's colour, and what is coming.
    if (roleTeam == TeamEnum::Player) {
        ParticleMaker::Instance()->Play("SkillCastPlayer", Position());
    } else {
        ParticleMaker::Instance()->Play("SkillCastEnemy", Position());
    }
    if (castEffect) castEffect->Play();
    return true;
}

void Hero::HoldStill(float seconds) {
    const auto lock = [this](bool locked) { Steering().skillLock = Steering().lockMove = locked; };
    lock(true);
    holdTimer.Kill();
    holdTimer = Delay(this, seconds, [lock] { lock(false); });
}

void Hero::Activate(float seconds) {
    skillFlag = true;
    endTimer.Kill();
    endTimer = Delay(this, seconds, [this] { SkillEnd(); });
}

void Hero::WindUp(float seconds, Action release) {
    Delay(this, seconds, [this, release = std::move(release)] {
        // skillFlag is up before `release` runs, and skillTime is read at this moment, not when
        // the wind-up began.
        Activate(skillTime);
        release();
    });
}

bool Hero::SkillTicker::Due() {
    // The count starts at 1, so any gap of up to a second is due on the first call. With a gap of
    // 0.5 and frames of 0.25, the calls answer true, false, true.
    const bool due = skillTimeCount >= skillTriggerGap;
    if (due) skillTimeCount = 0;
    skillTimeCount += Time::Delta();
    return due;
}

void Hero::ShowEffect(const Prefab& effect, const Vec3& position) {
    Node& copy = Instantiate(effect);
    copy.SetPosition(position);
    copy.Get<ParticleSystem>().Play();
    copy.DestroyAfter(kEffectLifeSeconds);
}

HeroAI& Hero::Steering() const {
    return GetNode().Get<HeroAI>();
}

Vec3 Hero::AimPoint() const {
    return Target() ? Target()->Position() : Position();
}

SoldierList Hero::EnemiesAround(const Vec3& center, float radius) const {
    return UnitsInSphere(center, radius, skillTriggerLayer, true);
}

SoldierList Hero::LivingTeam() const {
    // Filtering a copy leaves the fight's own list whole.
    SoldierList team = FightControl::Instance()->rolesLive;
    std::erase_if(team, [this](const Ref<Soldier>& role) { return role->roleTeam != roleTeam; });
    return team;
}

}  // namespace tarvek
