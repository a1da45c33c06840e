/*
 * Checks enemy formations from their three sources: generated by level, read back from a save, and
 * written by hand in tables. Generated waves are held to expected powers and hero counts, then
 * asked for again after a restart to show that they were kept. Damaged saves and malformed rows
 * show what is repaired, replaced or refused. CellsOf flattens a formation so that its soldiers or
 * heroes can be counted and compared without their places.
 */
#include <algorithm>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "data/HerosConfig.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "support/BoardTest.h"

namespace tarvek {
namespace {

using enum RoleType;

using FormationTest = BoardTest;

const MatrixEnemyConfig& Config() {
    return MatrixEnemyConfig::Instance();
}

// Takes heroes or soldiers, never both, and leaves out empty cells. The result runs column by
// column, from x = 0 upwards, which fixes the order in which comparisons expect the units.
std::vector<MatrixDate> CellsOf(const Formation& formation, bool heroes) {
    std::vector<MatrixDate> cells;
    for (const auto& column : formation) {
        std::ranges::copy_if(column, std::back_inserter(cells), [&](const MatrixDate& cell) {
            return cell.type != None && HerosConfig::IsHeroType(cell.type) == heroes;
        });
    }
    return cells;
}

TEST_F(FormationTest, GeneratedLevelsFollowThePowerCurveAndAreKept) {
    // Both lists have one entry per wave, in the order of the waves.
    struct Case {
        int level;
        std::vector<int> powers;
        std::vector<std::size_t> heroes;
    };
    // The even levels here have two waves and the odd ones a single wave. The first of two has
    // half the power of the second, rounded down: level 2 has 4893 / 2 = 2446.
    const Case cases[] = {
        {1, {4821}, {0}},  // no hero is available yet
        {2, {2446, 4893}, {0, 0}}, {48, {4853, 9706}, {0, 1}},    {49, {9852}, {1}},  {50, {5000, 10000}, {1, 1}},
        {69, {13269}, {2}},        {70, {6734, 13468}, {1, 1}},   {71, {13670}, {3}}, {100, {10526, 21052}, {1, 2}},
        {101, {21368}, {4}},       {102, {10844, 21688}, {2, 2}},
    };
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        const EnemyWaves fresh = Config().GetSceneLevelEnemy(test.level);
        ASSERT_EQ(fresh.powers, test.powers);

        // The set outlives the wave loop, so a hero may not come twice in a level, even in
        // different waves.
        std::set<RoleType> seen;
        for (std::size_t wave = 0; wave < test.heroes.size(); ++wave) {
            const std::vector<MatrixDate> heroes = CellsOf(fresh.formations.at(wave), true);
            EXPECT_EQ(heroes.size(), test.heroes[wave]);
            for (const MatrixDate& hero : heroes) EXPECT_TRUE(seen.insert(hero.type).second);
        }

        // The second request comes from a new run of the game. Equal formations show that the
        // waves were saved and not drawn again.
        Restart();
        const EnemyWaves kept = Config().GetSceneLevelEnemy(test.level);
        EXPECT_EQ(kept.formations, fresh.formations);
        EXPECT_EQ(kept.powers.back(), FormationPower(fresh.formations.back()));
    }
}

TEST_F(FormationTest, AGeneratedWaveIsMirroredNearItsPowerAndFreeOfBannedKinds) {
    Start();
    // Waves are random, so the limits are tried on 200 of them.
    for (int round = 0; round < 200; ++round) {
        MatrixEnemyConfigList wave(60, 1, 8, 16, 10000, BanRoleType::Archer);
        wave.RandomMatrix(0, 0);
        const Formation& formation = wave.matrixEnemyList;
        for (int x = 0; x < kEnemySize; ++x) {
            for (int y = 0; y < kEnemySize; ++y) {
                // The middle column x = 3 is the axis: column 1 must match column 5, and column 3
                // matches itself.
                ASSERT_EQ(formation[x][y].type, formation[6 - x][y].type);
                ASSERT_NE(formation[x][y].type, Archer);
            }
        }
        ASSERT_EQ(formation[3][3], kEmptyEnemyCell);
        // An odd cell of each kind may be doubled by its mirror image.
        ASSERT_THAT(CellsOf(formation, false).size(), testing::AllOf(testing::Ge(8u), testing::Le(20u)));
        // The power asked for is 10000. Mirroring and whole levels keep it from being met exactly,
        // so a band around it is accepted.
        ASSERT_THAT(wave.EnemyPower(), testing::AllOf(testing::Gt(7500), testing::Lt(16000)));
    }

    // With no kind left to choose from, the search still has to return a usable unit: the weakest
    // shield, although 900 was asked for.
    const MatrixEnemyConfigList allBanned(1, 1, 1, 1, 0, static_cast<BanRoleType>(62));
    EXPECT_EQ(allBanned.FindCloseType(900), (MatrixDate{Shield, 1}));
}

TEST_F(FormationTest, DamagedSavedWavesKeepWhatIsSound) {
    // Builds the 49 cells of one wave: the given first cell, a level 4 sword, and 47 empty ones.
    // The sword is what shows whether the wave survived.
    const auto wave = [](const std::string& first) {
        std::string cells = first + R"(,{"type":3,"level":4,"id":0})";
        for (int i = 2; i < 49; ++i) cells += R"(,{"type":-1,"level":1,"id":0})";
        return cells;
    };
    const std::string sound = wave(R"({"type":-1,"level":1,"id":0})");
    // One bad cell, or a fiftieth cell too many, costs only itself. A wave left without units, one
    // that is too short, or no list at all is replaced as a whole.
    const std::pair<std::string, bool> cases[] = {
        {"[" + wave(R"({"type":7,"level":1,"id":0})") + "]", true},
        {"[" + wave(R"({"type":0,"level":-3,"id":0})") + "]", true},
        {"[" + wave("null") + "]", true},
        {"[" + sound + R"(,{"type":0,"level":1,"id":0}])", true},
        {"[" + std::regex_replace(sound, std::regex(":3,"), ":-1,") + "]", false},
        {R"([{"type":0,"level":1,"id":0}])", false},
        {"null", false},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        PlantEnemies({});
        PlantSave({{"EnemyMatrixData", text}});
        Start();
        // A kept save has one wave and the replacement has two. The sword, second in the saved
        // text, stands on cell 7 of the board.
        EXPECT_EQ(Board().WaveNum(), kept ? 1 : 2);
        EXPECT_EQ(UnitsOn(Board().gridList_Enemy) == (Units{{7, {Sword, 4}}}), kept);
        Quit();
    }
}

TEST_F(FormationTest, TablesAreRowsOfCellsAsThePlayerSeesThem) {
    Start();
    // The given row is the last of seven, after six empty ones, and is read into y = 6.
    const auto read = [](const std::string& frontRow) {
        MatrixEnemyConfigList wave;
        const std::string empty = R"(". . . . . . .",)";
        FromJson(R"({"rows":[)" + empty + empty + empty + empty + empty + empty + '"' + frontRow + R"("]})", wave);
        return wave;
    };
    // Extra spaces between the cells are deliberate: they must not shift the columns.
    const MatrixEnemyConfigList wave = read("Ca10 . .  H1:2 H10:3 . St1");
    EXPECT_EQ(wave.matrixEnemyList[0][6], (MatrixDate{Cavalry, 10}));
    EXPECT_EQ(CellsOf(wave.matrixEnemyList, true), (std::vector<MatrixDate>{{Hero1, 2}, {Hero10, 3}}));

    MatrixEnemyConfigList copy;
    FromJson(ToJson(wave), copy);
    EXPECT_EQ(copy.matrixEnemyList, wave.matrixEnemyList);

    // In turn: too few cells, a level above the highest, no level, a letter after the level, and a
    // hero that does not exist.
    for (const char* row : {". . .", "Sh11 . . . . . .", "Sh . . . . . .", "Sh1x . . . . . .", "H11:1 . . . . . ."}) {
        EXPECT_THROW(read(row), ContentError) << row;
    }
}

TEST_F(FormationTest, EveryAuthoredWaveLoadsAndIsReached) {
    Start();
    for (const std::string& table : Assets::List(AssetKind::Table)) {
        if (!table.starts_with("MatrixEnemyNew/")) continue;
        SCOPED_TRACE(table);
        MatrixEnemyConfigList wave = MatrixEnemyConfigList::Load(table);
        EXPECT_GT(wave.EnemyPower(), 0);
        // The table is read on its own and then looked up by level, with subLevel counted from 1.
        // Two tables that claim the same place with different cells cannot both match.
        EXPECT_EQ(Config().GetMatrixEnemyList(wave.level).formations.at(wave.subLevel - 1), wave.matrixEnemyList);
    }
}

}  // namespace
}  // namespace tarvek
