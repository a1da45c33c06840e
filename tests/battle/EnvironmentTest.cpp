/*
 * Checks what scenery and weather do to a fight: stats, healing and poison, extra hits and damage,
 * the rolling rock, and the saved scene type. SetEnvironment switches the rules in the middle of a
 * test, and its place matters. Stats follow the rules in force when a unit is placed, while
 * healing and poison also reach units that were there before.
 */
#include "battle/BattleTest.h"
#include "battle/EnvironmentControl.h"
#include "battle/Rock.h"
#include "battle/SoldierAI.h"
#include "board/GameControl.h"

namespace tarvek {
namespace {

using enum RoleType;
using enum SceneType;
using enum WeatherType;

class EnvironmentTest : public BattleTest {};

TEST_F(EnvironmentTest, GroundAndWeatherChangeStatsAtSetUp) {
    const struct {
        SceneType scene;
        WeatherType weather;
        RoleType type;
        TeamEnum team;
        // Factors on the plain stats. They default to 1, so a row spells out what changes, and a
        // row without factors says that the unit is unaffected.
        float speed = 1, attack = 1, hp = 1, reach = 1;
    } cases[] = {
        {Muddy, RainBig, Shield, kPlayer, 0.7f * 0.8f},
        {Muddy, RainBig, Cavalry, kPlayer},
        {Muddy, SnowBig, Hero10, kPlayer},
        {Desert, Sun, Hero10, kEnemy, 0.7f},
        {Desert, RainSmall, Sword, kEnemy},
        {Icefield, Sun, Cavalry, kPlayer, 1.2f},
        {Icefield, RainSmall, Hero5, kPlayer, 1.2f, 0.8f},
        {Icefield, RainSmall, Archer, kEnemy, 1, 0.8f},
        {Gorge, SnowBig, Sword, kEnemy, 0.7f, 1, 0.8f},
        {Forest, WindForward, Archer, kPlayer, 1, 1, 1, 1.3f},
        {City, WindForward, Hero2, kEnemy, 1, 1, 1, 0.7f},
        {Grass, WindForward, Staff, kPlayer},
        {Grass, WindBack, Archer, kPlayer, 1, 1, 1, 0.7f},
        {Grass, WindBack, Archer, kEnemy, 1, 1, 1, 1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(c.scene), NameOf(c.weather), NameOf(c.type)));
        SetEnvironment(Grass, Sun);
        // The yardstick has the same type, team and level, and is placed under neutral rules
        // before they change. Team matters, as the same wind lengthens one side's reach and
        // shortens the other's.
        const Soldier& plain = Place(c.type, c.team, {}, 4);
        SetEnvironment(c.scene, c.weather);
        const Soldier& unit = Place(c.type, c.team, {}, 4);
        EXPECT_FLOAT_EQ(unit.ai->speed, plain.speed * c.speed);
        // Fractions are cut off: an attack of 37 at 0.8 would be 29.6 and becomes 29.
        EXPECT_EQ(unit.attack, FloorToInt(plain.attack * c.attack));
        EXPECT_EQ(unit.attackBase, plain.attackBase);
        EXPECT_EQ(unit.hpMax, FloorToInt(plain.hpMax * c.hp));
        // A unit with reduced hit points still starts at its full, lowered maximum.
        EXPECT_EQ(unit.hp, unit.hpMax);
        EXPECT_FLOAT_EQ(unit.ai->attackDistance, plain.attackDistance * c.reach);
    }
}

TEST_F(EnvironmentTest, TheCityMendsItsDefendersAndPoisonNeverKills) {
    Soldier& attacker = Dummy(kPlayer);
    Soldier& defender = Dummy(kEnemy);
    // Idle, unlike the two dummies, and so spared by the poison.
    Soldier& bystander = Place(Shield, kEnemy);
    // Less than the 20 points that the poison takes below, so the floor of 1 is reached.
    attacker.hp = 12;
    defender.hp -= 12;
    SetEnvironment(City, Sun);
    Wait(2.2f);
    // Ten of the twelve points are back by now. The last two follow within a second, and healing
    // stops at the maximum.
    EXPECT_EQ(Lost(defender), 2);
    Wait(1);
    EXPECT_EQ(Lost(defender), 0);
    EXPECT_EQ(attacker.hp, 12);

    SetEnvironment(Grass, PoisonCloud);
    Wait(4);
    EXPECT_EQ(Lost(defender), 20);
    EXPECT_EQ(attacker.hp, 1);
    EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(EnvironmentTest, TheForestDoublesHalfOfAllArrowsAndLightSnowHurtsSoldiersMore) {
    SetEnvironment(Forest, SnowSmall);
    Soldier& archer = Place(Archer, kPlayer);
    Soldier& staff = Place(Staff, kPlayer);
    int archerTotal = 0;
    for (int i = 0; i < 1000; ++i) {
        // One hit comes back as one or two with even odds, 1500 in total on average. The standard
        // deviation is about 16, so 60 leaves ample room for chance.
        archerTotal += archer.EnvironmentHitCheck(1);
        ASSERT_EQ(staff.EnvironmentHitCheck(1), 1);
    }
    EXPECT_NEAR(archerTotal, 1500, 60);

    Soldier& soldier = Dummy(kEnemy);
    Soldier& hero = Fighter(Hero7, kEnemy);
    // Seven points cost the soldier eight, but the hero seven.
    soldier.Damage(7);
    hero.Damage(7);
    EXPECT_EQ(Lost(soldier), 8);
    EXPECT_EQ(Lost(hero), 7);
}

TEST_F(EnvironmentTest, ARockRollsOverEveryUnitInItsLaneOnce) {
    SetEnvironment(Gorge, Sun);
    // The scenery alone brings no rock; it appears once the game is started below.
    Wait(1);
    EXPECT_EQ(Scene::FindComponent<Rock>(), nullptr);

    // Each side needs a unit, or the wave would be decided at once. Standing 400 apart, these two
    // take long to meet.
    Place(Shield, kPlayer, {-200, 0, 0});
    Place(Shield, kEnemy, {200, 0, 0});
    GameControl::Instance()->StartGame();
    Wait(0.1f);
    const Ref<Rock> rock = Scene::FindComponent<Rock>();
    ASSERT_TRUE(rock);
    // The rock is already rolling, so the scenery can go back to neutral before the victims are
    // placed.
    SetEnvironment(Grass, Sun);

    SoldierList victims;
    for (const float z : {-20, 0, 20}) {
        Soldier& victim = Dummy(z == 0 ? kPlayer : kEnemy, {rock->GetNode().Position().x, 0, z});
        // One pass takes a fifth, 68 of 340. A second hit would show as a larger loss.
        victim.hp = victim.hpMax = 340;
        // Dizzy for longer than the test lasts, the victims neither leave the lane nor fight each
        // other, so their loss is the rock's doing.
        victim.ai->ChangeStatu(AiStatu::Dizziness, 100);
        victims.emplace_back(victim);
    }
    Wait(12);
    for (const Ref<Soldier>& victim : victims) EXPECT_EQ(Lost(*victim), 68);
    Wait(8);
    EXPECT_FALSE(rock);
}

TEST_F(EnvironmentTest, TheSceneTypeIsSavedAndAnUnknownOneGetsTheFirstScenery) {
    EnvironmentControl::Instance()->UpdateSceneIndex();
    const SceneType drawn = EnvironmentControl::Instance()->sceneIndex;
    // With another seed a new draw could come out differently, so an equal scene points to the
    // save.
    options.seed = 7;
    Restart();
    EXPECT_EQ(EnvironmentControl::Instance()->sceneIndex, drawn);

    Quit();
    // Planted between Quit and Start, so that the game finds it when it loads.
    PlantSave({{"SceneIndex", "99"}});
    Start();
    EXPECT_EQ(EnvironmentControl::Instance()->environmentNodeParent->Child(0).Name(), "Grass");
}

}  // namespace
}  // namespace tarvek
