/*
 * Plays the heroes' skills through the running battle, with the same checks for the player's side
 * and the enemy's. A typical test makes a hero with General, casts with Launch and steps to
 * moments with At, which counts from the latest Launch. The sides differ in how a full hero casts:
 * the enemy's does so as soon as an energy change finds it full, while the player's turns ready
 * and waits for LuanchSkill. Expected damage, boosts and durations belong to the level given to
 * General.
 */
#include <gmock/gmock.h>

#include "battle/BattleTest.h"
#include "battle/BoostHeroes.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "battle/StrikeHeroes.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/ParticleMaker.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace tarvek {
namespace {

// Every test runs for a hero of either side.
class HeroTest : public BattleTest, public ::testing::WithParamInterface<TeamEnum> {
protected:
    TeamEnum Own() const { return GetParam(); }
    TeamEnum Other() const { return OpponentOf(GetParam()); }

    // Fighting at the origin, and gaining no energy by itself.
    Hero& General(RoleType type, int level = 1) {
        auto& hero = static_cast<Hero&>(Fighter(type, Own(), {}, level));
        // The gains are zero, but a ChangeEnergy call still checks for full energy, and Launch
        // relies on that.
        hero.energyGain = {};
        return hero;
    }

    // Casts the way the side does in battle. The energy is written directly, then a gain of zero
    // makes the hero notice that it is full: the enemy's casts inside ChangeEnergy, the player's
    // on LuanchSkill. The time is taken last, so At counts from the cast.
    void Launch(Hero& hero) {
        player->Frame();
        hero.energy = hero.energyNeed;
        hero.ChangeEnergy("add", "auto");
        if (Own() == kPlayer) hero.LuanchSkill();
        launchedAt = Time::Now();
    }

    // Runs on to that many seconds after the launch.
    void At(float seconds) { Wait(launchedAt + seconds - Time::Now()); }

    // Game time of the latest Launch; a second Launch moves the zero that At counts from.
    float launchedAt = 0;
};

INSTANTIATE_TEST_SUITE_P(EitherSide, HeroTest, ::testing::Values(kPlayer, kEnemy),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(HeroTest, EnergyComesFromFightingAndOnlyTheEnemyLaunchesUnasked) {
    auto& hero = static_cast<Hero&>(Place(RoleType::Hero3, Own()));
    // An upgrade on the board must not make everything count twice.
    hero.UpdateMessage(2);
    hero.energyNeed = 100;
    hero.energyGain = {5, 3, 2};
    Wait(2.5f);
    EXPECT_EQ(hero.energy, 0);

    // Gains count from here: 3 for the blow landed, 3 + 2 = 5 after the one taken, 5 + 2 * 5 = 15
    // after two seconds. At 15 of 100 a launch is refused.
    hero.ChangePlayerStatu(Soldier::PlayerStatu::Fight);
    hero.Hit(Dummy(Other(), {9, 0, 0}));
    EXPECT_EQ(hero.energy, 3);
    hero.Damage(1);
    EXPECT_EQ(hero.energy, 5);
    Wait(2);
    EXPECT_EQ(hero.energy, 15);
    hero.LuanchSkill();
    EXPECT_FALSE(hero.skillFlag);

    // One gain of 5 takes 98 past the need. The player's hero stops at 100 and waits; the enemy's
    // spends it at once and still reads 0 at the end of the wait.
    hero.energy = 98;
    Wait(2.1f);
    EXPECT_EQ(hero.energy, Own() == kPlayer ? 100 : 0);
    EXPECT_EQ(hero.skillReadyFlag, Own() == kPlayer);
    EXPECT_EQ(hero.skillFlag, Own() == kEnemy);
}

TEST_P(HeroTest, AFallenHeroKeepsItsEnergyAndIsReadyAgainOnItsFirstGainAfterRevival) {
    Hero& hero = General(RoleType::Hero3);
    // As the player's hero waits for its tap; the enemy's would have launched already.
    hero.energy = hero.energyNeed;
    hero.skillReadyFlag = true;
    hero.Die();
    EXPECT_FALSE(hero.skillReadyFlag);
    EXPECT_EQ(hero.energy, hero.energyNeed);
    hero.LuanchSkill();
    EXPECT_FALSE(hero.skillFlag);

    ASSERT_TRUE(hero.Revive());
    EXPECT_FALSE(hero.skillReadyFlag);
    // Revival alone does not make the hero ready. The gain is zero, yet the call sees the full
    // energy.
    hero.ChangeEnergy("add", "auto");
    EXPECT_EQ(hero.skillReadyFlag, Own() == kPlayer);
    EXPECT_EQ(hero.skillFlag, Own() == kEnemy);
}

TEST_P(HeroTest, EveryHeroFightsItsWayToItsSkill) {
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) {
        ClearField();
        auto& hero = static_cast<Hero&>(Fighter(HerosConfig::GetRoleTypeByHeroIndex(index), Own()));
        SCOPED_TRACE(NameOf(hero.roleType));
        Soldier& enemy = Dummy(Other(), {8, 0, 0});
        hero.SetTarget(&enemy);
        // The player's hero is asked again and again, and the call does nothing until he is ready.
        // Fighter, unlike General, leaves the gains alone, so the energy has to come from the
        // fight.
        WaitUntil(
            [&] {
                if (Own() == kPlayer) hero.LuanchSkill();
                return hero.skillFlag;
            },
            20);
        EXPECT_GT(Lost(enemy), 0);
    }
}

TEST_P(HeroTest, EverySkillKeepsItsTimetable) {
    // Times are seconds from the launch: skillFlag is set between activeFrom and activeUntil,
    // skillLock until heldUntil. Where a value is a duration, it runs on from the opening: Hero9
    // with 2.6 is active from 2 to 4.6, and Hero3 with 9 ends at 1.5 + 9 = 10.5 though active from
    // the start.
    const struct {
        RoleType type;
        std::vector<float> valuesAtLevel3;
        float activeFrom, activeUntil, heldUntil;
    } skills[] = {
        {RoleType::Hero1, {170, 7}, 0, 7, 7},         {RoleType::Hero2, {11}, 0, 12, 1},
        {RoleType::Hero3, {4.5f, 9}, 0, 10.5f, 1.5f}, {RoleType::Hero4, {4.75f, 300}, 0, 1.2f, 1.5f},
        {RoleType::Hero5, {11, 38}, 2, 13, 2},        {RoleType::Hero6, {13, 6.5f, 33}, 1.5f, 8, 1.5f},
        {RoleType::Hero7, {9.5f}, 2, 11.5f, 2},       {RoleType::Hero8, {11}, 1, 12, 1},
        {RoleType::Hero9, {90, 2.6f}, 2, 4.6f, 3},    {RoleType::Hero10, {80, 11}, 1.5f, 12.5f, 1.5f},
    };
    for (const auto& skill : skills) {
        SCOPED_TRACE(NameOf(skill.type));
        const Node& model = TemplateOf(HerosMessage::Instance().GetHeroPrefab(skill.type));
        EXPECT_EQ(model.Find<Hero>()->GetHeroSkillValue(3), skill.valuesAtLevel3);

        ClearField();
        Dummy(Other(), {50, 0, 0});
        Hero& hero = General(skill.type, 3);
        const HeroAI& steering = hero.GetNode().Get<HeroAI>();
        Launch(hero);
        EXPECT_EQ(hero.energy, 0);
        EXPECT_EQ(hero.actor->statu, Soldier::ActorStatu::Skill);
        // The limits are multiples of 0.1 and the samples lie halfway between them (0.05, 0.15 and
        // so on), so none falls on a change. The loop runs past the latest end, 13.
        for (float time = 0.05f; time < 14; time += 0.1f) {
            At(time);
            ASSERT_EQ(hero.skillFlag, time > skill.activeFrom && time < skill.activeUntil) << time;
            ASSERT_EQ(steering.skillLock, time < skill.heldUntil) << time;
            // Hero1 may move while its skill holds it.
            ASSERT_EQ(steering.lockMove, steering.skillLock && skill.type != RoleType::Hero1) << time;
        }
    }
}

// Whatever waits for a wind-up, a skill shows from its launch: a mark in the caster's side colour at its feet, and for
// the heroes whose skill waits, an opening of their own that lasts until it strikes.
TEST_P(HeroTest, EverySkillShowsWhoseItIsAndWhatIsComingFromItsLaunch) {
    const std::string side = Own() == kPlayer ? "SkillCastPlayer" : "SkillCastEnemy";
    const std::string otherSide = Own() == kPlayer ? "SkillCastEnemy" : "SkillCastPlayer";
    const auto marks = [](const std::string& name) {
        return std::ranges::count(ParticleMaker::Instance()->GetNode().Children(), name, &Node::Name);
    };
    const struct {
        RoleType type;
        float windUp;
    } skills[] = {{RoleType::Hero1, 0}, {RoleType::Hero2, 0},    {RoleType::Hero3, 0}, {RoleType::Hero4, 0},
                  {RoleType::Hero5, 2}, {RoleType::Hero6, 1.5f}, {RoleType::Hero7, 2}, {RoleType::Hero8, 1},
                  {RoleType::Hero9, 2}, {RoleType::Hero10, 1.5f}};
    for (const auto& skill : skills) {
        SCOPED_TRACE(NameOf(skill.type));
        ClearField();
        Dummy(Other(), {50, 0, 0});
        Hero& hero = General(skill.type, 3);
        // Counted as a difference, so a mark left from the round before does no harm.
        const auto before = marks(side);
        Launch(hero);
        EXPECT_EQ(marks(side), before + 1);
        EXPECT_EQ(marks(otherSide), 0);
        if (skill.windUp == 0) continue;
        ASSERT_TRUE(hero.castEffect);
        // A wind-up of 1.5 seconds is sampled at 0.1, 0.4, 0.7, 1.0 and 1.3. One system with live
        // particles is enough, so the parts of an opening may take turns.
        for (float time = 0.1f; time < skill.windUp; time += 0.3f) {
            At(time);
            const auto parts = hero.castEffect->GetNode().AllInChildren<ParticleSystem>();
            ASSERT_TRUE(std::ranges::any_of(parts, [](const ParticleSystem* part) {
                return part->ParticleCount() > 0;
            })) << time;
        }
    }
}

TEST_P(HeroTest, StrikesHurtTheEnemiesInRangeAndNobodyElse) {
    // The heroes have no target here, so those who aim at one strike around themselves.
    const struct {
        RoleType type;
        int level;
        float range;
        // Damage of one strike, and how many may land by the check. Hero1 must deal 10 or 11 whole
        // blows of 27, that is 270 or 297; 280 would fail on the remainder.
        int blow, leastBlows, mostBlows;
    } strikes[] = {{RoleType::Hero1, 1, 4, 27, 10, 11},
                   {RoleType::Hero4, 2, 4.5f, 240, 1, 1},
                   {RoleType::Hero6, 1, 11, 10, 11, 12},
                   {RoleType::Hero9, 5, 5, 110, 1, 1}};
    for (const auto& strike : strikes) {
        SCOPED_TRACE(NameOf(strike.type));
        ClearField();
        // The enemies stand on opposite sides of the caster, one 0.1 inside the range and one 0.6
        // beyond it.
        Soldier& inside = Dummy(Other(), {0, 0, strike.range - 0.1f});
        Soldier& outside = Dummy(Other(), {0, 0, -strike.range - 0.6f});
        Soldier& comrade = Dummy(Own(), {1, 0, 0});
        Launch(General(strike.type, strike.level));
        At(9);
        EXPECT_EQ(Lost(inside) % strike.blow, 0);
        EXPECT_GE(Lost(inside), strike.blow * strike.leastBlows);
        EXPECT_LE(Lost(inside), strike.blow * strike.mostBlows);
        EXPECT_EQ(Lost(outside) + Lost(comrade), 0);
    }
}

TEST_P(HeroTest, TheStarFollowsTheTargetAndTheFireStaysWhereItWasLit) {
    // Hero4's skill ends at 1.2 seconds, while the second dummy is the target, so the star hits
    // that one for 180. Hero6's fire is lit at 1.5, also at the second, and keeps burning there
    // after the target changes back at 1.6: two blows of 10 by 2.2.
    for (const RoleType type : {RoleType::Hero4, RoleType::Hero6}) {
        ClearField();
        Soldier& first = Dummy(Other(), {40, 0, 0});
        Soldier& second = Dummy(Other(), {-40, 0, 0});
        Hero& hero = General(type);
        hero.SetTarget(&first);
        Launch(hero);
        At(1);
        hero.SetTarget(&second);
        At(1.6f);
        hero.SetTarget(&first);
        At(2.2f);
        EXPECT_EQ(Lost(first), 0);
        EXPECT_EQ(Lost(second), type == RoleType::Hero4 ? 180 : 20);
    }
}

TEST_P(HeroTest, ThunderclapStunsOnlyItsSurvivors) {
    Soldier& survivor = Dummy(Other(), {2, 0, 0});
    Soldier& victim = Dummy(Other(), {-2, 0, 0});
    victim.hp = 1;
    Launch(General(RoleType::Hero9, 5));
    // The strike falls after a wind-up of 2 seconds, and at level 5 the stun ends between 4.9 and
    // 5.1. A unit killed by the strike must still read as Die and not as stunned.
    At(4.9f);
    EXPECT_EQ(survivor.ai->aiStatu, AiStatu::Dizziness);
    EXPECT_EQ(victim.actor->statu, Soldier::ActorStatu::Die);
    At(5.1f);
    EXPECT_EQ(survivor.ai->aiStatu, AiStatu::None);
}

TEST_P(HeroTest, BoostsOfOneselfAreUndoneAtTheEnd) {
    const struct {
        RoleType type;
        float (*read)(const Hero&);
        float factor;
    } boosts[] = {
        {RoleType::Hero1, [](const Hero& hero) { return hero.ai->speed / hero.speed; }, 1.5f},
        {RoleType::Hero2, [](const Hero& hero) { return hero.ai->attackGap / hero.attackGap; }, 0.5f},
        {RoleType::Hero3, [](const Hero& hero) { return static_cast<float>(hero.attack) / hero.attackBase; }, 4},
        {RoleType::Hero7, [](const Hero& hero) { return static_cast<float>(hero.attack) / hero.attackBase; }, 2},
    };
    for (const auto& boost : boosts) {
        SCOPED_TRACE(NameOf(boost.type));
        Hero& hero = General(boost.type, 2);
        Launch(hero);
        // Late enough for Hero7 too, whose boost waits out a wind-up of 2 seconds and also keeps
        // him from losing hit points.
        At(3);
        EXPECT_FLOAT_EQ(boost.read(hero), boost.factor);
        hero.Damage(10);
        EXPECT_EQ(Lost(hero), boost.type == RoleType::Hero7 ? 0 : 10);
        At(12);
        EXPECT_EQ(boost.read(hero), 1);
    }
}

TEST_P(HeroTest, SpringRainAndWarCryReachTheWholeSide) {
    Soldier& comrade = Dummy(Own(), {60, 0, 0});
    Soldier& enemy = Dummy(Other(), {2, 0, 0});
    comrade.hp = enemy.hp = 100;
    // The base is set and not the current attack: the cry is reckoned from the base and has to
    // return to it.
    comrade.attackBase = 33;
    Launch(General(RoleType::Hero5));
    At(2.1f);
    // The first heal of 26 has landed by now; nine of them make 100 + 234 = 334. The comrade is 60
    // away, so distance does not matter.
    EXPECT_EQ(comrade.hp, 126);
    At(12);
    EXPECT_EQ(comrade.hp, 100 + 9 * 26);
    EXPECT_EQ(enemy.hp, 100);

    Launch(General(RoleType::Hero10));
    At(1.6f);
    EXPECT_EQ(comrade.attack, 52);
    EXPECT_EQ(enemy.attack, enemy.attackBase);
    At(10.6f);
    EXPECT_EQ(comrade.attack, 33);
}

// The order's emblem over a war cry is in the colours of the side that gives it, from the cast to the end, even with
// the same hero on the other side.
TEST_P(HeroTest, AWarCryShowsTheEmblemOfItsOwnSide) {
    auto& theirs = static_cast<Hero10&>(Fighter(RoleType::Hero10, Other(), {0, 0, 40}));
    theirs.energyGain = {};
    auto& hero = static_cast<Hero10&>(General(RoleType::Hero10));
    ASSERT_NE(hero.playerEmblem, hero.enemyEmblem);
    const Picture& own = Own() == kPlayer ? hero.playerEmblem : hero.enemyEmblem;
    const auto emblemsShown = [&](Hero10& caster) {
        std::vector<Picture> shown;
        for (const ParticleSystem* system : caster.GetNode().AllInChildren<ParticleSystem>()) {
            const Picture& picture = system->material.texture;
            if (picture == hero.playerEmblem || picture == hero.enemyEmblem) shown.push_back(picture);
        }
        return shown;
    };
    Launch(hero);
    for (const float moment : {0.3f, 2.0f}) {
        SCOPED_TRACE(moment);
        At(moment);
        const std::vector<Picture> shown = emblemsShown(hero);
        // Each also holds for an empty list, so without a minimum a cry with no emblem would pass.
        // The two moments lie within the wind-up of 1.5 seconds and after it.
        EXPECT_GE(shown.size(), 3u);
        EXPECT_THAT(shown, testing::Each(own));
    }
}

TEST_P(HeroTest, TheClayGuardsServeTheirMakersSideAndFallWithHim) {
    Soldier& enemy = Dummy(Other(), {60, 0, 0});
    Dummy(Own(), {-60, 0, 0});
    auto& hero = static_cast<Hero8&>(General(RoleType::Hero8, 3));
    // Odd values show the rounding: a guard gets half, so 41 gives 20 and 301 gives 150.
    hero.attack = 41;
    hero.hp = hero.hpMax = 301;
    Launch(hero);
    ASSERT_EQ(hero.helpers.size(), 2u);
    // The guards start 2 below the ground and rise for a second, which is why they are examined at
    // 1.1.
    EXPECT_TRUE(Near(hero.helpers[0]->Position(), {-3, -2, -3}));
    EXPECT_TRUE(Near(hero.helpers[1]->Position(), {-3, -2, 3}));

    At(1.1f);
    for (const Ref<Soldier>& helper : hero.helpers) {
        EXPECT_EQ(helper->attack, 20);
        EXPECT_EQ(helper->hp, 150);
        EXPECT_EQ(helper->Target(), &enemy);
        EXPECT_EQ(helper->GetNode().GetLayer(), TeamLayer(Own()));
        EXPECT_TRUE(helper->meshs[0]->material.texture.path.ends_with(Own() == kPlayer ? "player" : "enemy"));
    }
    hero.Die();
    EXPECT_EQ(Fight().rolesLive.size(), 2u);

    // Fallen while they rise, he leaves them standing idle.
    hero.Revive();
    Launch(hero);
    hero.Die();
    At(1.1f);
    for (const Ref<Soldier>& helper : hero.helpers) EXPECT_TRUE(helper->IsWaiting());
    EXPECT_EQ(Fight().rolesLive.size(), 2u);
}

TEST_P(HeroTest, TheEndOfAnEarlierCastLeavesALaterOneAlone) {
    Hero& hero = General(RoleType::Hero3, 2);
    Launch(hero);
    At(5);
    hero.ChangePlayerStatu(Soldier::PlayerStatu::Over);
    EXPECT_EQ(hero.attack, hero.attackBase);

    hero.ChangePlayerStatu(Soldier::PlayerStatu::Fight);
    // Counted from the first launch, this one comes at 5 and the check below at 14.4. The first
    // cast's own end would have fallen in between, and must not take away the new boost.
    Launch(hero);
    At(9.4f);
    EXPECT_EQ(hero.attack, 4 * hero.attackBase);
}

// Energy charges during a wind-up, and a hero in the thick of a crowd can be ready again before it is over.
TEST_P(HeroTest, ACastDuringAWindUpCostsNeitherOfTheTwo) {
    Soldier& enemy = Dummy(Other(), {3, 0, 0});
    Hero& hero = General(RoleType::Hero9, 5);
    Launch(hero);
    At(1.5f);
    // The first wind-up of 2 seconds still runs here. Counted from this launch, the blows fall at
    // about 0.5 and 2, the first cast's hold would end at 1.5 and its activity at about 3.5.
    // Neither end may cut the second cast short, hence the checks at 2.9 and 4.9.
    Launch(hero);
    At(2.9f);
    EXPECT_EQ(Lost(enemy), 2 * 110);
    EXPECT_TRUE(hero.ai->lockMove);
    At(4.9f);
    EXPECT_TRUE(hero.skillFlag);
}

TEST_P(HeroTest, AWindUpOutlivesItsHeroButAFireDoesNotOutliveHisRemoval) {
    Dummy(Own());
    Soldier& enemy = Dummy(Other(), {3, 0, 0});
    auto& hero = static_cast<Hero6&>(General(RoleType::Hero6));
    Launch(hero);
    // He dies inside the wind-up of 1.5 seconds; the fire is lit all the same and has burnt out by
    // 9.2.
    hero.Die();
    At(3);
    EXPECT_GT(Lost(enemy), 0);
    EXPECT_FLOAT_EQ(hero.skillEffectObj->LocalScale().x, 1.1f);
    At(9.2f);
    EXPECT_FALSE(hero.skillEffectObj);

    hero.Revive();
    Launch(hero);
    At(2);
    // Taken before the removal, as the hero cannot be asked afterwards. The Ref turns false once
    // the node is destroyed.
    const Ref<Node> fire = hero.skillEffectObj;
    Fight().DeleteRole({hero});
    At(4.1f);
    EXPECT_FALSE(fire);
}

}  // namespace
}  // namespace tarvek
