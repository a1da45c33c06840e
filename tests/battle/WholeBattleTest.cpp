/*
 * Fights battles from placement to their end and checks that one side wins. The first suite pairs
 * lone units of two kinds and bounds how long they may take. The second crosses scenes with
 * weathers: it starts the game afresh for each weather, sets the surroundings, deploys random
 * armies and runs to a result. Both read the shared winners list, so it has to be emptied before
 * another result is counted.
 */
#include "battle/BattleTest.h"
#include "battle/EnvironmentControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/HerosConfig.h"
#include "engine/core/Random.h"

namespace tarvek {
namespace {

class PairingTest : public BattleTest, public ::testing::WithParamInterface<RoleType> {};

INSTANTIATE_TEST_SUITE_P(EveryKind, PairingTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return NameOf(info.param); });

// Lone units are the likeliest to circle or miss each other for ever.
TEST_P(PairingTest, FightsEveryKindToAnEnd) {
    for (const RoleType other : kKinds) {
        for (const int level : {1, 10}) {
            SCOPED_TRACE(fmt::format("against {} at level {}", NameOf(other), level));
            ClearField();
            Place(GetParam(), kPlayer, {}, level);
            Place(other, kEnemy, {30, 0, 4}, level);
            EXPECT_LT(FightItOut(), 60);
            EXPECT_EQ(winners.size(), 1u);
        }
    }
}

// Armies are drawn at random, so the checks hold for whoever wins: they look at the state the
// fight leaves behind, not at a particular result.
class RandomBattleTest : public BattleTest, public ::testing::WithParamInterface<SceneType> {
protected:
    static Army RandomArmy(int cells) {
        Army army;
        for (int i = 0; i < cells; ++i) army.push_back({kKinds[Random::Range(0, 5)], Random::Range(1, 6)});
        for (int i = 0; i < 2; ++i) {
            army.push_back({HerosConfig::GetRoleTypeByHeroIndex(Random::Range(0, 10)), Random::Range(1, 4)});
        }
        return army;
    }

    void ExpectOneWinner() {
        // The assertion leaves this function when it fails, so winners[0] below is read only when
        // there is exactly one winner.
        ASSERT_EQ(winners.size(), 1u);
        for (const Ref<Soldier>& unit : Fight().roles) {
            // A position or direction that has become NaN fails these comparisons too, not only a
            // unit that has strayed too far.
            EXPECT_LT(Length(unit->Position()), 200);
            EXPECT_NEAR(Length(unit->GetNode().Forward()), 1, 0.01f);
            // Winners may be alive or dead, but a living unit of the losing side means that the
            // fight was ended too early.
            EXPECT_TRUE(unit->roleTeam == winners[0] || !unit->CheckLive());
        }
    }
};

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomBattleTest,
                         ::testing::Values(SceneType::Grass, SceneType::Gorge, SceneType::Muddy, SceneType::Forest,
                                           SceneType::Desert, SceneType::Icefield, SceneType::City),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(RandomBattleTest, EveryWeatherGivesOneWinnerInEachWave) {
    for (int weather = 0; weather < SceneMessageConfig::Instance().GetWeatherNum(); ++weather) {
        SCOPED_TRACE(NameOf(static_cast<WeatherType>(weather)));
        // Scene and weather together make the seed, so scene 2 with weather 3 has 203. It is set
        // before SetUp starts the next game.
        options.seed = 100 * static_cast<int>(GetParam()) + weather;
        Quit();
        SetUp();
        EnvironmentControl::Instance()->ChangeScene(static_cast<int>(GetParam()));
        EnvironmentControl::Instance()->ChangeWeather(weather);

        // With the two heroes that RandomArmy adds, an even weather sends 16 units against 6,
        // which favours a player win and so a second wave; an odd one sends 10 against 10.
        const bool twoWaves = weather % 2 == 0;
        Deploy(kPlayer, RandomArmy(twoWaves ? 14 : 8));
        Deploy(kEnemy, RandomArmy(twoWaves ? 4 : 8));
        GameControl::Instance()->StartGame();
        RunToResult();
        ExpectOneWinner();
        if (!twoWaves || winners[0] == kEnemy) continue;

        // The controller takes the survivors on to a second wave, as it would in play.
        GameControl& game = *GameControl::Instance();
        game.waveNum = 2;
        MatrixMaker& board = *Fight().matrixMaker;
        // Index 1 is the second wave. Index 0 is left empty, as that wave has been fought.
        board.matrixEnemyList.assign(2, Formation{});
        const Army second = RandomArmy(5);
        // Five soldiers and two heroes make seven units, one for each x from 0 to 6 in the row y =
        // 6.
        for (int x = 0; x < std::ssize(second); ++x) board.matrixEnemyList[1][x][6] = {second[x].type, second[x].level};
        // The exchange empties winners while handing on the old one, so the check after the second
        // wave counts that wave's winner alone.
        game.GameFinish(std::exchange(winners, {})[0]);
        WaitUntil([this] { return Fight().fightFlag; }, 20);
        RunToResult();
        ExpectOneWinner();
    }
}

}  // namespace
}  // namespace tarvek
