/*
 * Puts units on the field and runs waves for the tests built on BattleTest. SetUp starts the game,
 * empties the field and listens for results. Units then come one by one through Place and its
 * variants, at free positions, or as an army through Deploy, on the board's cells. FightItOut
 * starts a wave and hands over to RunToResult, which tests that start a wave themselves call
 * directly.
 */
#include "battle/BattleTest.h"

#include "battle/EnvironmentControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/HerosConfig.h"
#include "engine/core/Time.h"

namespace tarvek {
namespace {

// The limit in seconds that RunToResult gives a wave.
constexpr float kLongestWave = 120;

}  // namespace

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

void BattleTest::SetUp() {
    PlantVeteran();
    StartAndSettle();
    SetEnvironment(SceneType::Grass, WeatherType::Sun);
    ClearField();
    Fight().WinEvent.Set(Owner::None(), [this](TeamEnum who) { winners.push_back(who); });
}

void BattleTest::ClearField() {
    MatrixMaker& board = *Fight().matrixMaker;
    for (MatrixMaker::Cells* cells : {&board.gridList_Player, &board.gridList_Enemy}) {
        for (GridMessage& cell : *cells) {
            cell.dataRecordFlag = false;
            cell.ChangeMessage(GridChangeType::Clear, cell);
        }
    }
    Fight().DeleteRole(Fight().roles);
    // Comes last, so that a result raised while the units are being removed is dropped as well.
    winners.clear();
}

void BattleTest::SetEnvironment(SceneType scene, WeatherType weather) const {
    EnvironmentControl::Instance()->sceneIndex = scene;
    EnvironmentControl::Instance()->weatherIndex = weather;
}

Soldier& BattleTest::Place(RoleType type, TeamEnum team, const Vec3& position, int level) {
    MatrixMaker& board = *Fight().matrixMaker;
    Soldier& unit = HerosConfig::IsHeroType(type) ? board.CreateHero(type, team) : board.CreateRole(type, team);
    unit.GetNode().SetPosition(position);
    unit.SetTeam(team);
    unit.InitMessage(type, level);
    // The unit joins the fight once its position, team and stats are set, because one added during
    // a wave starts fighting at once.
    Fight().AddRole({unit});
    return unit;
}

Soldier& BattleTest::Fighter(RoleType type, TeamEnum team, const Vec3& position, int level) {
    Soldier& unit = Place(type, team, position, level);
    unit.ChangePlayerStatu(Soldier::PlayerStatu::Fight);
    return unit;
}

Soldier& BattleTest::Dummy(TeamEnum team, const Vec3& position) {
    Soldier& unit = Fighter(RoleType::Shield, team, position);
    // Both values change together, so that Lost starts from 0.
    unit.hp = unit.hpMax = kSturdy;
    return unit;
}

void BattleTest::Deploy(TeamEnum team, const Army& army) {
    // Column offsets in filling order: the player's columns go 2, 1, 3, 0, 4 and the enemy's 3, 2,
    // 4, 1, 5.
    constexpr int kFromMiddle[] = {0, -1, 1, -2, 2};
    for (int i = 0; i < std::ssize(army); ++i) {
        const int across = kFromMiddle[i % 5];
        // The player's rows count up from 0 and the enemy's down from 6. Unit 7 has offset 1 in
        // the second row, which is {3, 1} for the player and {4, 5} for the enemy.
        const Int2 point = team == kPlayer ? Int2{2 + across, i / 5} : Int2{3 + across, 6 - i / 5};
        Fight().matrixMaker->AddGridRolesByPoint(team, army[i].type, army[i].level, point, false, false);
    }
}

float BattleTest::FightItOut() {
    Fight().InitRoleStartPoint();
    Fight().NextFight();
    return RunToResult();
}

float BattleTest::RunToResult() {
    const float start = Time::Now();
    WaitUntil(
        [this] {
            // The condition does work besides testing: it tries the skills of the player's heroes
            // at each check. An index stays usable if a skill changes the list, where an iterator
            // might not.
            for (std::size_t i = 0; i < Fight().players.size(); ++i) {
                Soldier& unit = *Fight().players[i];
                if (unit.HeroFlag()) static_cast<Hero&>(unit).LuanchSkill();
            }
            return !Fight().fightFlag;
        },
        kLongestWave);
    return Time::Now() - start;
}

}  // namespace tarvek
