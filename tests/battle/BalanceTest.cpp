// What the stat tables must deliver, whatever their numbers are.
#include <algorithm>

#include "battle/BattleTest.h"
#include "board/MatrixEnemyConfig.h"
#include "data/HerosConfig.h"

namespace tarvek {
namespace {

using enum RoleType;

// Field replaces both armies, Beats fights them and names the outcome, and Lead reads what is left
// on the field afterwards. Lead therefore has to come after a fight and before the next Field,
// which deletes the units it measures.
class BalanceTest : public BattleTest {
protected:
    // The cell count is the wanted power over one cell's power, rounded, so two armies match to
    // within half a cell each. With cells worth 150, a power of 1600 gives 10.67 and so 11 cells.
    // A power under half a cell's would give an empty army.
    static Army OfPower(RoleType type, int level, int power) {
        const auto cellPower = static_cast<float>(RolesConfig::Instance().GetRolePower(type, level));
        return Army(RoundToInt(static_cast<float>(power) / cellPower), {type, level});
    }

    static Army Mixed(int level, int cellsOfEach) {
        Army army;
        // Deploy fills from the front row, so this order is also the line-up: shields first,
        // staffs last. With four of each, the front row holds four shields and a sword.
        for (const RoleType type : {Shield, Sword, Cavalry, Archer, Staff}) {
            army.insert(army.end(), cellsOfEach, {type, level});
        }
        return army;
    }

    void Field(const Army& own, const Army& enemy) {
        // This empties `winners` too, so that entry 0 belongs to the coming fight.
        ClearField();
        Deploy(kPlayer, own);
        Deploy(kEnemy, enemy);
    }

    bool Beats(const Army& own, const Army& enemy) {
        Field(own, enemy);
        FightItOut();
        // `at` throws when no result has come in, so an undecided fight fails the test and does
        // not pass for a defeat.
        return winners.at(0) == kPlayer;
    }

    // The share of its hit points that the player's side has left, less the enemy's.
    float Lead() const {
        const auto left = [](const SoldierList& side) {
            int hp = 0;
            int hpMax = 0;
            for (const Ref<Soldier>& unit : side) {
                // Overkill must not eat into the hit points of the survivors: units at -30 and 50
                // of 100 each count as 50 of 200, a share of 0.25 and not 0.1.
                hp += std::max(unit->hp, 0);
                hpMax += unit->hpMax;
            }
            // Needs at least one unit on the side, as an empty one would divide zero by zero.
            return static_cast<float>(hp) / static_cast<float>(hpMax);
        };
        return left(Fight().players) - left(Fight().enemys);
    }
};

TEST_F(BalanceTest, EveryCounterWinsAtEqualPowerAndEveryKindHasAPrey) {
    // Winner first, loser second. The five kinds each stand at least once in both columns, so none
    // is without prey and none is without a counter.
    const std::pair<RoleType, RoleType> wins[] = {{Archer, Shield},  {Staff, Sword},   {Sword, Cavalry},
                                                  {Cavalry, Archer}, {Cavalry, Staff}, {Shield, Sword}};
    for (const auto& [level, power] : {std::pair{2, 200}, {5, 1600}, {9, 10000}}) {
        for (const auto& [winner, loser] : wins) {
            EXPECT_TRUE(Beats(OfPower(winner, level, power), OfPower(loser, level, power)))
                << NameOf(winner) << " against " << NameOf(loser) << " at level " << level;
        }
    }
}

// Cells are what the player is short of. Only shields still grow from level 9 to 10.
TEST_F(BalanceTest, ThreeMergedCellsBeatFourOfTheLevelBelow) {
    // Five kinds make this 15 cells against 20. The last round sets level 9 against level 8.
    for (const int level : {1, 2, 4, 6, 8}) EXPECT_TRUE(Beats(Mixed(level + 1, 3), Mixed(level, 4))) << level;
}

TEST_F(BalanceTest, TheFrontRanksMeetAsTheChargeEndsAndDoNotRunThroughEachOther) {
    for (const Cell& cell : {Cell{Shield, 1}, Cell{Sword, 1}, Cell{Hero1, 10}}) {
        Field({cell}, {cell});
        // The wave is started by hand here, since FightItOut would return after the result, when
        // the gap at the end of the charge can no longer be read.
        Fight().InitRoleStartPoint();
        Fight().StartFight();
        Wait(Fight().chargeTime);
        const float gap = Fight().enemys[0]->Position().x - Fight().players[0]->Position().x;
        EXPECT_GT(gap, 0) << NameOf(cell.type);
        EXPECT_LT(gap, 4) << NameOf(cell.type);
        // Plays the wave out, so that the next round does not clear the field in the middle of a
        // fight.
        RunToResult();
    }
}

TEST_F(BalanceTest, EvenWavesTakeTenToFortyFiveSeconds) {
    // Two, five, ten and fifteen units a side. Equal armies leave neither side an edge that would
    // shorten the wave.
    for (const Army& army : {Army(2, {Shield, 1}), Mixed(2, 1), Mixed(5, 2), Mixed(9, 3)}) {
        Field(army, army);
        const float seconds = FightItOut();
        EXPECT_GT(seconds, 10);
        EXPECT_LT(seconds, 45);
    }
}

// Both waves of the generated level 100 at once still lose to a finished board with heroes, and its last wave alone
// beats a board of level-6 cells.
TEST_F(BalanceTest, TheHundredthLevelTakesAFinishedBoard) {
    const EnemyWaves level = MatrixEnemyConfig::Instance().GetSceneLevelEnemy(100);
    // An assertion that stops the test, because both formations are indexed below.
    ASSERT_EQ(level.formations.size(), 2u);
    // Shields in front, shooters behind, as a player lines them up.
    const auto ranked = [](Army army) {
        // A negative index means an ordinary unit, which is its own kind. A hero ranks by the kind
        // in its configuration. Swords and cavalry get 1, between shields and shooters.
        const auto rank = [](const Cell& cell) {
            const int hero = HerosConfig::GetHeroIndexByType(cell.type);
            const RoleType kind = hero < 0 ? cell.type : HerosConfig::Instance().GetHeroConfig(hero, 1).type;
            return kind == Shield ? 0 : kind == Archer || kind == Staff ? 2 : 1;
        };
        std::ranges::stable_sort(army, {}, rank);
        return army;
    };
    // Drops the empty places and with them the generated layout, as Deploy lines the units up
    // anew.
    const auto cellsOf = [](const Formation& formation) {
        Army army;
        for (const auto& column : formation) {
            for (const MatrixDate& cell : column) {
                if (cell.type != None) army.push_back({cell.type, cell.level});
            }
        }
        return army;
    };
    Army both = cellsOf(level.formations[0]);
    const Army last = cellsOf(level.formations[1]);
    both.insert(both.end(), last.begin(), last.end());

    // Twenty cells and five heroes make 25, which is five full rows.
    Army finished = Mixed(10, 4);
    finished.insert(finished.end(), {{Hero7, 10}, {Hero9, 10}, {Hero10, 10}, {Hero2, 10}, {Hero5, 10}});
    EXPECT_TRUE(Beats(ranked(finished), ranked(both)));
    // Mixed already lists its kinds in rank order, so this army needs no sorting.
    EXPECT_FALSE(Beats(Mixed(6, 5), ranked(last)));
}

class SkillBalanceTest : public BalanceTest, public ::testing::WithParamInterface<int> {};

// The end of the range is excluded: indexes 0 to 9 become Hero1 to Hero10.
INSTANTIATE_TEST_SUITE_P(EveryHero, SkillBalanceTest, ::testing::Range(0, 10),
                         [](const auto& info) { return fmt::format("Hero{}", info.param + 1); });

TEST_P(SkillBalanceTest, TheSkillSwaysAnEvenFight) {
    // Targets are partly drawn by chance, so a single fight says little and the lead is averaged.
    constexpr int kFights = 16;
    const RoleType type = HerosConfig::GetRoleTypeByHeroIndex(GetParam());
    Army army = Mixed(5, 1);
    // The hero has to come first in the army: the cast to Hero below takes the enemy's front unit.
    army.insert(army.begin(), {type, 4});

    float lead = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        Field(army, army);
        // Without energy gain the enemy's hero should not get to its skill, which leaves the
        // player's as the difference between the sides. Field creates new units, so this is set
        // again for each fight.
        static_cast<Hero&>(*Fight().enemys.front()).energyGain = {};
        FightItOut();
        lead += Lead() / kFights;
    }
    // Nine wins and seven defeats, each by a quarter of the hit points, would average 0.031 and
    // just pass.
    EXPECT_GT(lead, 0.03f);
}

}  // namespace
}  // namespace tarvek
