/*
 * Checks how a wave is run: the charge, the choice of targets, the power totals, the single
 * announcement of a result, regrouping and the neighbour grid. Most tests place idle units by hand
 * and then either call the fight control directly or start a wave and let time pass. The last
 * tests turn to the camera, which is driven by the number of open rows, by a list of nodes to
 * frame and by dragging.
 */
#include "battle/BattleTest.h"
#include "battle/CameraController.h"
#include "battle/SoldierAI.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"

namespace tarvek {
namespace {

using enum RoleType;
using Statu = Soldier::PlayerStatu;

class FightControlTest : public BattleTest {};

TEST_F(FightControlTest, ArchersShootAtOnceWhileTheRestChargeForTwoSeconds) {
    Soldier& sword = Place(Sword, kPlayer, {0, 0, 3});
    Soldier& archer = Place(Archer, kPlayer);
    Soldier& enemy = Place(Shield, kEnemy, {30, 0, 0});
    Fight().InitRoleStartPoint();
    Fight().StartFight();
    // Units charge straight ahead: the sword takes the enemy's x but keeps its own z of 3.
    EXPECT_TRUE(Near(sword.ai->moveTargetPoint, {30, 0, 3}));
    EXPECT_TRUE(Near(enemy.ai->moveTargetPoint, {0, 0, 0}));
    EXPECT_TRUE(archer.IsFighting());
    EXPECT_EQ(archer.Target(), &enemy);

    // The two waits, to 1.9 and 2.1 seconds, bracket the end of the charge.
    Wait(1.9f);
    EXPECT_EQ(sword.playerStatu, Statu::Move);
    Wait(0.2f);
    EXPECT_TRUE(sword.IsFighting());
    EXPECT_EQ(sword.Target(), &enemy);
}

TEST_F(FightControlTest, ABetterTargetIsTakenHalfTheTimeAndADeadOneNever) {
    Soldier& seeker = Place(Sword, kPlayer);
    Soldier& nearer = Place(Shield, kEnemy, {3, 0, 0});
    Soldier& further = Place(Shield, kEnemy, {5, 0, 0});
    // The closest enemy of the three, but dead, so distance alone would pick it.
    Place(Shield, kEnemy, {1, 0, 0}).Die();
    std::map<Soldier*, int> chosen;
    for (int i = 0; i < 1000; ++i) {
        Fight().FindTarget(seeker, Fight().enemys);
        ++chosen[seeker.Target()];
    }
    EXPECT_NEAR(chosen[&nearer], 500, 60);
    // The two living enemies account for all 1000 draws, which leaves none for the dead one or for
    // no target.
    EXPECT_EQ(chosen[&nearer] + chosen[&further], 1000);
}

TEST_F(FightControlTest, CavalryGoesForTheRearAndKeepsItsTarget) {
    // The rider comes from x = 30, which makes x = 5 the front and x = -5 the rear.
    Soldier& front = Place(Shield, kPlayer, {5, 0, 0});
    Soldier& rear = Place(Archer, kPlayer, {-5, 0, 0});
    Soldier& rider = Place(Cavalry, kEnemy, {30, 0, 0});
    for (int i = 0; i < 20; ++i) {
        // UpdateAllTarget leaves an existing target alone, as the end of this test shows, so it is
        // cleared for each draw. Twenty equal results make a lucky choice unlikely.
        rider.SetTarget(nullptr);
        Fight().UpdateAllTarget();
        ASSERT_EQ(rider.Target(), &rear);
    }
    rider.SetTarget(&front);
    Fight().UpdateAllTarget();
    EXPECT_EQ(rider.Target(), &front);
    // The death itself makes the rider choose again, with no call from here.
    front.Die();
    EXPECT_EQ(rider.Target(), &rear);
}

TEST_F(FightControlTest, PowerFollowsLevelsDeathsAndRevivals) {
    Soldier& unit = Fighter(Sword, kPlayer);
    // Kept as a number, so that the hero's share of the total stays known while the sword's
    // changes.
    const int other = Place(Hero1, kPlayer).power;
    Soldier& enemy = Place(Archer, kEnemy);
    unit.UpdateMessage(5);
    EXPECT_EQ(Fight().playerPower, other + unit.power);
    EXPECT_EQ(Fight().enemyPower, enemy.power);

    unit.Die();
    EXPECT_EQ(Fight().playerPower, other);
    EXPECT_EQ(Fight().GetLiveRoleType(kPlayer), std::vector{Hero1});
    unit.Revive();
    EXPECT_EQ(Fight().playerPower, other + unit.power);
    // Revival also gives the unit a target again, and not just its share of the power.
    EXPECT_EQ(unit.Target(), &enemy);

    // With nobody alive on a side there is no type to draw, and None comes back.
    enemy.Die();
    EXPECT_EQ(Fight().GetRandomLiveRoleType(kEnemy), None);
}

TEST_F(FightControlTest, AWaveDecidedDuringTheChargeIsAnnouncedOnceAndStaysOver) {
    Soldier& survivor = Place(Sword, kPlayer);
    Soldier& enemy = Place(Archer, kEnemy, {30, 0, 0});
    Fight().StartFight();
    // More damage than the archer can have hit points, dealt before the charge is over.
    enemy.Damage(kSturdy);
    // Goes past the two seconds of the charge, whose end must not send the survivor into a fight
    // that is already won.
    Wait(3);
    EXPECT_EQ(survivor.playerStatu, Statu::Over);
    // Now the player's side is wiped out too, which must not add a second result.
    survivor.Die();
    EXPECT_EQ(winners, std::vector{kPlayer});
}

TEST_F(FightControlTest, AnEmptyFieldIsWonOnce) {
    Place(Archer, kPlayer);
    Fight().StartFight();
    // Long enough for the charge to end and for a repeated announcement to show up as a second
    // entry.
    Wait(5);
    EXPECT_EQ(winners, std::vector{kPlayer});
}

TEST_F(FightControlTest, AUnitAddedDuringAWaveFightsAndRegroupsFromWhereItStands) {
    Soldier& archer = Place(Archer, kPlayer, {-2, 0, 0});
    Soldier& enemy = Place(Shield, kEnemy, {30, 0, 0});
    Fight().InitRoleStartPoint();
    Fight().StartFight();
    Wait(3);
    // Joins after InitRoleStartPoint, so it has no start point from the beginning of the wave.
    Soldier& latecomer = Place(Cavalry, kPlayer, {-10, 0, 5});
    EXPECT_TRUE(latecomer.IsFighting());
    EXPECT_EQ(latecomer.Target(), &enemy);

    enemy.Die();
    // The latecomer was aiming at this unit, so its target has to be gone along with it.
    Fight().DeleteRole({enemy});
    EXPECT_EQ(latecomer.Target(), nullptr);
    // Each unit moves by 30 from its start point: the archer from -2 to 28, the latecomer from
    // where it joined, -10, to 20. The time returned is the longest trip, distance over speed,
    // divided by the factor 2.5.
    const float seconds = Fight().UpdatePoint(kPlayer, {30, 0, 0}, 2.5f);
    EXPECT_EQ(archer.playerStatu, Statu::Move);
    EXPECT_TRUE(Near(archer.ai->moveTargetPoint, {28, 0, 0}));
    EXPECT_TRUE(Near(latecomer.ai->moveTargetPoint, {20, 0, 5}));
    EXPECT_FLOAT_EQ(seconds,
                    std::max(Distance(archer.Position(), {28, 0, 0}) / archer.speed, 30 / latecomer.speed) / 2.5f);
}

TEST_F(FightControlTest, TheGridFindsTheSameNeighboursAsAFullScan) {
    for (int i = 0; i < 150; ++i) Place(Shield, kPlayer, {Random::Range(-8.0f, 8.0f), 0, Random::Range(-8.0f, 8.0f)});
    // The result is not needed; the call fills the grid before the units are moved.
    Fight().LiveRolesNear({}, 1);
    // As if they had all taken their step since the grid was filled.
    for (const Ref<Soldier>& unit : Fight().roles) unit->GetNode().Translate(Random::Gameplay().OnUnitSphere() * 0.5f);

    for (const Ref<Soldier>& unit : Fight().roles) {
        // The grid may return units beyond the radius, so both lists are cut to the exact distance
        // before they are compared, order included. Two units 2.5 apart when the grid was filled
        // can now be 1.5 apart and must still find each other.
        const auto within = [&](SoldierList list) {
            std::erase_if(
                list, [&](const Ref<Soldier>& other) { return Distance(other->Position(), unit->Position()) >= 1.6f; });
            return list;
        };
        ASSERT_TRUE(within(Fight().LiveRolesNear(unit->Position(), 1.6f)) == within(Fight().rolesLive));
    }
}

// --- The camera ---

TEST_F(FightControlTest, TheCameraStandsBackForMoreRows) {
    const CameraController& camera = *Fight().cameraController;
    // Distance and offset run linearly from one row to five. Three rows lie a third of the way and
    // not half: 25 plus a third of 20 is 31.67.
    const struct {
        int rows;
        float distance;
        Vec3 lookOffset;
    } views[] = {{1, 25, {-1, 2.5f, 0}}, {3, 31.67f, {-1.67f, 1.67f, 0}}, {5, 45, {-3, 0, 0}}};
    for (const auto& view : views) {
        DataManager::Instance()->GridOpenLineChangeEvent(view.rows);
        EXPECT_NEAR(camera.offsetDistance, view.distance, 0.01f);
        EXPECT_TRUE(Near(camera.lookOffset, view.lookOffset));
    }
    // Gives the camera time to reach its place. At distance 45 it stands 31.82 back and as much
    // up, and looks at x = -3, which is 28.82 ahead.
    Wait(5);
    EXPECT_TRUE(Near(camera.GetNode().Position(), {-31.82f, 31.82f, 0}));
    EXPECT_TRUE(Near(camera.GetNode().Forward(), Normalize({28.82f, -31.82f, 0})));
}

TEST_F(FightControlTest, TheCameraFramesAFightAndPansWithinLimits) {
    CameraController& camera = *Fight().cameraController;
    // Dragging does nothing until the camera is in its fight mode.
    player->Drag({100, 330}, {200, 330});
    EXPECT_EQ(camera.offset.x, 0);

    camera.SetType("fight");
    Node& other = Scene::CreateNode("Other");
    camera.SetTargetList("add", &other);
    // The distance grows with the spread but stays between 25 and 50.
    for (const auto& [spread, distance] : {std::pair{5.0f, 25.0f}, {21, 37.5f}, {40, 50}}) {
        other.SetPosition({spread, 0, 0});
        player->Frame();
        EXPECT_FLOAT_EQ(camera.offsetDistance, distance);
    }
    // Added twice and removed once, the node still counts: the centre stays at half of its 40.
    camera.SetTargetList("add", &other);
    camera.SetTargetList("remove", &other);
    EXPECT_TRUE(Near(camera.FindTargetCenter(), {20, 0, 0}));

    camera.SetTargetList("reset");
    // Dragging 100 to the right moves the view by -10. The next 300 would bring it to -40, but it
    // stops at -20.
    player->Drag({100, 330}, {200, 330});
    EXPECT_EQ(camera.offsetDistance, 50);
    EXPECT_TRUE(Near(camera.lookPoint, {-10, 0, 0}));
    player->Drag({100, 330}, {400, 330});
    EXPECT_EQ(camera.offset.x, -20);
}

}  // namespace
}  // namespace tarvek
