/*
 * Checks single units: what a blow does, how they die and return, how they steer, how their attack
 * animation is timed and how their shots land. Fighter gives a unit that is already fighting,
 * while Place leaves it on the board, so that a test can choose its state or fire a single shot by
 * hand. Dummies serve as targets or keep a side on the field. Timed checks are set a little before
 * and after the expected moment, as the battle advances in frames.
 */
#include "battle/BattleTest.h"
#include "battle/Projectiles.h"
#include "battle/SoldierAI.h"
#include "battle/SoldierActor.h"
#include "data/PoolObject.h"
#include "engine/animation/Animator.h"

namespace tarvek {
namespace {

using enum RoleType;
using Statu = Soldier::PlayerStatu;

class SoldierTest : public BattleTest {};

TEST_F(SoldierTest, CountersAddToABlowExceptForHeroes) {
    const struct {
        RoleType striker, victim;
        int damage;
    } blows[] = {{Archer, Shield, 27}, {Staff, Sword, 27},   {Sword, Cavalry, 44}, {Cavalry, Archer, 33},
                 {Cavalry, Staff, 33}, {Shield, Archer, 11}, {Hero2, Shield, 11},  {Archer, Hero7, 11}};
    for (const auto& blow : blows) {
        Soldier& striker = Fighter(blow.striker, kPlayer);
        Soldier& victim = Fighter(blow.victim, kEnemy);
        striker.attack = 11;
        striker.Hit(victim);
        EXPECT_EQ(Lost(victim), blow.damage) << NameOf(blow.striker) << " on " << NameOf(blow.victim);
    }
}

TEST_F(SoldierTest, AKillingBlowIsReportedOnceAndLeavesTheOverkill) {
    Soldier& striker = Fighter(Shield, kPlayer);
    Soldier& victim = Fighter(Shield, kEnemy);
    std::vector<std::string> heard;
    for (Soldier* unit : {&striker, &victim}) {
        unit->SendMessageToContorl.Add(unit, [&](Soldier&, std::string_view text) { heard.emplace_back(text); });
    }
    victim.DieEvent.Add(victim, [&] { heard.push_back("die"); });
    victim.DamageEvent.Add(victim, [&] { heard.push_back("damage"); });
    striker.HitEvent.Add(striker, [&] { heard.push_back("hit"); });

    victim.hp = 3;
    striker.attack = 10;
    striker.Hit(victim);
    victim.Die();
    striker.Hit(victim);
    EXPECT_EQ(victim.hp, -7);
    // The first Hit gives the first five entries, with the death told before the damage and the
    // striker's own hit last. The extra Die adds nothing, and the second Hit adds its "hit" but
    // leaves hp at 3 - 10 = -7.
    EXPECT_EQ(heard, (std::vector<std::string>{"TargetDie", "die", "damage", "KillTarget", "hit", "hit"}));
}

TEST_F(SoldierTest, OnlyAFightingUnitIsHurtOrHealed) {
    Soldier& unit = Place(Shield, kPlayer);
    unit.hp = 50;
    for (const Statu statu : {Statu::Idle, Statu::Move, Statu::Over}) {
        unit.ChangePlayerStatu(statu);
        EXPECT_FALSE(unit.Damage(1000));
        unit.Heal(5);
        EXPECT_EQ(unit.hp, 50);
    }
    unit.ChangePlayerStatu(Statu::Fight);
    unit.Heal(10000);
    EXPECT_EQ(unit.hp, unit.hpMax);
}

TEST_F(SoldierTest, TheDeadSinkUnlessRevivedInTime) {
    Dummy(kPlayer);
    Dummy(kEnemy, {20, 0, 0});
    Soldier& early = Fighter(Sword, kPlayer);
    Soldier& late = Fighter(Sword, kPlayer);
    EXPECT_FALSE(early.Revive());
    early.Die();
    late.Die();
    // A change of state must not bring a dead unit back; Revive is the way to do that.
    late.ChangePlayerStatu(Statu::Fight);
    EXPECT_FALSE(late.CheckLive());

    Wait(1.5f);
    EXPECT_TRUE(early.Revive());
    // This ends 4.7 seconds after both deaths. The late one has sunk by 2, while the early one
    // must not be pulled down by the death he was revived from.
    Wait(3.2f);
    EXPECT_EQ(early.Position().y, 0);
    EXPECT_FALSE(early.GetNode().FindInChildren<Animator>()->IsIn("die"));
    EXPECT_EQ(late.Position().y, -2);

    // Revival also works after the sinking: he is lifted back, is visible, and stays up for the
    // next three seconds.
    late.Revive();
    Wait(3.1f);
    EXPECT_EQ(late.Position().y, 0);
    EXPECT_TRUE(late.meshs[0]->IsEnabled());
}

TEST_F(SoldierTest, UnitsWearTheirSideAndGoldAtTheTopLevel) {
    const auto palette = [](const Soldier& unit) { return unit.meshs[0]->material.texture.path; };
    Soldier& unit = Place(Archer, kEnemy, {}, 9);
    EXPECT_EQ(palette(unit), "palettes/soldier_enemy");
    unit.UpdateMessage(10);
    EXPECT_EQ(palette(unit), "palettes/soldier_enemy_gold");
    EXPECT_EQ(palette(Place(Hero3, kPlayer, {}, 10)), "palettes/Hero3_player_gold");
}

// --- Steering ---

TEST_F(SoldierTest, OnlySoldiersHaveAMarchingLimitAndAllFaceTheEnemyOnArrival) {
    Soldier& soldier = Place(Shield, kPlayer);
    Soldier& hero = Place(Hero1, kPlayer);
    for (Soldier* unit : {&soldier, &hero}) {
        unit->ai->speed = 8;
        // The second argument multiplies the speed: 8 * 2.5 = 20 a second takes the hero 40 in two
        // seconds. The soldier is held to 10 a second and gets to 20.
        unit->SetMovePoint({0, 0, 100}, 2.5f);
    }
    Soldier& arrived = Place(Shield, kEnemy);
    arrived.GetNode().SetRotation(kNoRotation);
    // A point 0.2 away already counts as reached, so the unit stays and turns to face the other
    // side. Its rotation was cleared first to make the turn show.
    arrived.SetMovePoint({0.2f, 0, 0}, 1);

    Wait(2);
    EXPECT_TRUE(Near(soldier.Position(), {0, 0, 20}, 0.3f));
    EXPECT_TRUE(Near(hero.Position(), {0, 0, 40}, 0.5f));
    EXPECT_TRUE(Near(arrived.Position(), {0, 0, 0}));
    EXPECT_TRUE(Near(arrived.GetNode().Forward(), -kRight, 0.05f));
}

TEST_F(SoldierTest, AUnitInReachLandsOneBlowEachGapExceptWhileStunned) {
    Soldier& dummy = Dummy(kEnemy, {1.5f, 0, 0});
    for (const RoleType type : {Shield, Hero3}) {
        Soldier& unit = Fighter(type, kPlayer);
        int blows = 0;
        unit.HitEvent.Add(unit, [&] { ++blows; });
        unit.SetTarget(&dummy);
        const float gap = unit.ai->attackGap;
        WaitUntil([&] { return blows == 1; }, gap);
        // One blow has landed, and five more follow in 5.5 gaps. The half gap keeps the count away
        // from the moment of a blow.
        Wait(5.5f * gap);
        EXPECT_EQ(blows, 6) << NameOf(type);

        const float timer = unit.ai->attackTimeCount;
        unit.ai->ChangeStatu(AiStatu::Dizziness, 3);
        Wait(2.9f);
        // The stun stops the attack clock without resetting it. About half a gap is already on it,
        // so one more blow falls within the gap after the stun, and not two.
        EXPECT_EQ(unit.ai->attackTimeCount, timer);
        EXPECT_EQ(blows, 6);
        Wait(gap + 0.1f);
        EXPECT_EQ(blows, 7);
        Fight().DeleteRole({unit});
    }
}

TEST_F(SoldierTest, NeighboursOfEitherSidePushAUnitAway) {
    Soldier& unit = Fighter(Archer, kPlayer, {-0.2f, 0, 0});
    unit.ai->colliderDistance = 1;
    unit.SetTarget(&Dummy(kEnemy, {0.3f, 0, 0}));
    WaitUntil([&] { return unit.ai->colliderForce != Vec3{0}; }, 0.5f);
    // The two are 0.5 apart and want a distance of 1, so the push is the missing 0.5, away from
    // the neighbour. It ends at 0.3 - 1 = -0.7.
    EXPECT_TRUE(Near(unit.ai->colliderForce, {-0.5f, 0, 0}));
    Wait(1);
    EXPECT_TRUE(Near(unit.Position(), {-0.7f, 0, 0}, 0.03f));
}

TEST_F(SoldierTest, CavalryRidesThroughInfantryAndStopsAtCavalry) {
    for (const RoleType type : {Shield, Cavalry}) {
        ClearField();
        Soldier& victim = Fighter(type, kEnemy, {10, 0, 0});
        // Sturdy enough to outlast the charge, so the rider is not let through by a death.
        victim.hp = victim.hpMax = kSturdy;
        Soldier& rider = Fighter(Cavalry, kPlayer);
        rider.SetTarget(&victim);
        float furthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            player->Frame();
            furthest = std::max(furthest, rider.Position().x);
        }
        EXPECT_EQ(furthest > 10, type == Shield);
        EXPECT_GT(Lost(victim), 0);
    }
}

// --- Animation ---

TEST_F(SoldierTest, AnAttackReadsAsOverJustBeforeItsGapButADeathStays) {
    using enum Soldier::ActorStatu;
    const struct {
        RoleType type;
        float recovery;
    } drivers[] = {{Shield, 0.2f}, {Hero1, 0.1f}};
    for (const auto& driver : drivers) {
        SCOPED_TRACE(NameOf(driver.type));
        ClearField();
        Dummy(kPlayer);
        Soldier& unit = Fighter(driver.type, kPlayer);
        SoldierActor& actor = *unit.actor;
        actor.SetAttackSpeed(1.2f);
        actor.Play(Attack);
        Wait(0.3f);
        if (const Animator* animator = actor.GetNode().FindInChildren<Animator>()) {
            // The clip is sped up or slowed down to fill the 1.2 seconds of one gap.
            EXPECT_FLOAT_EQ(animator->GetFloat("attackSpeed"), animator->ClipLength("attack01") / 1.2f);
            actor.Play(Run);
            Wait(0.05f);
            EXPECT_EQ(actor.statu, Run);
            EXPECT_TRUE(animator->IsIn("attack")) << "running cuts a soldier's attack short";
        }
        Wait(1.5f);

        actor.Play(Attack);
        // Attack gives way to Idle at the gap less the recovery. For Shield that is 1.2 - 0.2 =
        // 1.0, checked at 0.95 and 1.05.
        Wait(1.2f - driver.recovery - 0.05f);
        EXPECT_EQ(actor.statu, Attack);
        Wait(0.1f);
        EXPECT_EQ(actor.statu, Idle);

        int deaths = 0;
        unit.SendMessageToContorl.Add(unit, [&](Soldier&, std::string_view text) { deaths += text == "TargetDie"; });
        actor.Play(Attack);
        unit.Die();
        // Longer than the attack would have lasted: its end must not turn Die into Idle.
        Wait(1.5f);
        EXPECT_EQ(actor.statu, Die);
        unit.Die();
        EXPECT_EQ(deaths, 1);
    }
}

// --- Projectiles ---

TEST_F(SoldierTest, AnArrowArcsBackToItsHeightOverItsAim) {
    Node& arrow = *PoolObject::Instance()->GetObject("Arrow");
    // With the bullet part off, the arrow's path is left to ArrowMove. At speed 18 it covers the
    // 18 in one second, rises 1.25 by halfway and comes back to its starting height.
    arrow.Get<Bullet>().SetEnabled(false);
    arrow.Get<ArrowMove>().Init({0, 5, 0}, 18, {0, 5, 18});
    Wait(0.5f);
    EXPECT_TRUE(Near(arrow.Position(), {0, 6.25f, 9}, 0.4f));
    Wait(0.5f);
    EXPECT_TRUE(Near(arrow.Position(), {0, 5, 18}, 0.5f));
}

TEST_F(SoldierTest, AnArrowStopsAtTheFirstEnemyAndAFireBallBurstsWhereItLands) {
    for (const RoleType type : {Archer, Staff, Hero2, Hero5}) {
        SCOPED_TRACE(NameOf(type));
        ClearField();
        Soldier& shooter = Place(type, kPlayer);
        Soldier& comrade = Dummy(kPlayer, {1.5f, 0, 0});
        Soldier& inTheWay = Dummy(kEnemy, {3, 0, 0});
        Soldier& aimedAt = Dummy(kEnemy, {8, 0, 0});
        Soldier& beside = Dummy(kEnemy, {8, 0, 0.9f});
        shooter.SetTarget(&aimedAt);
        // The shooter's layer can change while a skill is shown, and the shot must still tell
        // friend from enemy.
        shooter.GetNode().SetLayerOfTree(LayerByName("SkillHero"));
        shooter.Attack();
        Wait(2);

        // Heroes go by their job, so the table mixes both kinds of shot. An arrow spends itself on
        // the dummy at 3, while a fire ball passes over it and deals the full attack both to its
        // aim and to the one 0.9 beside it.
        const bool arrow = shooter.JobType() == Archer;
        EXPECT_EQ(Lost(comrade), 0);
        EXPECT_EQ(Lost(inTheWay) > 0, arrow);
        EXPECT_EQ(Lost(aimedAt), arrow ? 0 : shooter.attack);
        EXPECT_EQ(Lost(beside), Lost(aimedAt));
    }
}

TEST_F(SoldierTest, AShotFromADeletedUnitDoesNoHarm) {
    Soldier& archer = Place(Archer, kPlayer);
    Soldier& dummy = Dummy(kEnemy, {8, 0, 0});
    archer.SetTarget(&dummy);
    archer.Attack();
    // Removed while the arrow is still on its way to the dummy.
    Fight().DeleteRole({archer});
    Wait(1);
    EXPECT_EQ(Lost(dummy), 0);
}

TEST_F(SoldierTest, AnAttackCheckStrikesOnceWhenItAppears) {
    Soldier& nearest = Dummy(kEnemy, {1, 0, 0});
    Soldier& further = Dummy(kEnemy, {2, 0, 0});
    Wait(0.1f);
    for (const bool all : {false, true}) {
        AttackCheck& blast = Scene::CreateNode("Blast").Add<AttackCheck>();
        blast.attack = 7;
        blast.rangeAttack = all;
        blast.colliderRadius = 3;
        blast.layerCollision = LayerMask::Named({"Enemy"});
    }
    Wait(1);
    // The single strike takes 7 from the nearest, the ranged one 7 from both, which makes 14 and
    // 7. A check that struck again during the second of waiting would give more.
    EXPECT_EQ(Lost(nearest), 14);
    EXPECT_EQ(Lost(further), 7);
}

}  // namespace
}  // namespace tarvek
