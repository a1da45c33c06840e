/*
 * Finds the enemy waves of a level in up to three places: authored tables first, then the save,
 * then random generation. Generated waves are saved before they are returned, so the next request
 * for the same level finds them there instead of drawing again. The first fight is read from
 * tables alone. In each result, entry i of the powers belongs to entry i of the formations.
 */
#include "board/MatrixEnemyConfig.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "data/DataSave.h"
#include "engine/core/RunState.h"

namespace tarvek {
namespace {

constexpr std::string_view kSavedLevel = "MatrixDataSceneLevels";
constexpr std::string_view kSavedCells = "EnemyMatrixData";

constexpr std::size_t kCellsPerWave = std::size_t{kEnemySize} * kEnemySize;
constexpr std::size_t kMostWaves = 2;
constexpr Int2 kGeneratedCells{8, 16};

// Generated waves have kAnchorPower at kAnchorLevel, and grow by kPowerGrowth a level.
constexpr int kAnchorLevel = 50;
constexpr float kAnchorPower = 10000;
constexpr float kPowerGrowth = 1.015f;

// A row serves levels up to and including lastLevel. Level 49 still uses the first row, level 50
// the second.
struct HeroBand {
    int lastLevel;
    int onlyWave;
    int firstWave;
    int secondWave;
};

constexpr std::array kHeroBands{
    HeroBand{49, 1, 0, 1},
    HeroBand{70, 2, 1, 1},
    HeroBand{100, 3, 1, 2},
    HeroBand{std::numeric_limits<int>::max(), 4, 2, 2},
};

// The tables' waves, up to the first table that does not exist.
EnemyWaves LoadWaves(const std::array<std::string, kMostWaves>& tables) {
    EnemyWaves waves;
    for (const std::string& table : tables) {
        // A second table without a first is never reached. The list is then empty, and
        // GetMatrixEnemyList turns to the save.
        if (!Assets::Exists(AssetKind::Table, table)) break;
        MatrixEnemyConfigList wave = MatrixEnemyConfigList::Load(table);
        waves.formations.push_back(wave.matrixEnemyList);
        waves.powers.push_back(wave.EnemyPower());
    }
    return waves;
}

// Keeps the sound cells of the whole waves. A wave with nobody left in it would be a free win, so it goes too.
void RepairSavedCells(std::vector<MatrixDate>& cells, const std::vector<MatrixDate>& /*fallback*/) {
    // Unsound cells are blanked rather than erased, since a cell's place in the list is its place
    // on the grid. This comes before the waves are tested, so a wave of nothing but unsound cells
    // counts as empty.
    std::ranges::replace_if(
        cells, [](const MatrixDate& cell) { return !cell.IsSound(); }, kEmptyEnemyCell);

    std::size_t kept = 0;
    // Of 60 cells the first 49 are kept and the loose 11 dropped; of 147, the cap stops at 98. An
    // empty first wave drops the second too.
    while (kept < kMostWaves * kCellsPerWave && kept + kCellsPerWave <= cells.size()) {
        const auto wave = std::span(cells).subspan(kept, kCellsPerWave);
        if (std::ranges::all_of(wave, [](const MatrixDate& cell) { return cell.type == RoleType::None; })) break;
        kept += kCellsPerWave;
    }
    cells.resize(kept);
}

// No waves when the save holds another level.
EnemyWaves LoadSavedWaves(int sceneLevel) {
    int savedLevel = 0;
    std::vector<MatrixDate> cells;
    DataSave::Load(kSavedLevel, savedLevel, DataSave::AtLeast(0));
    DataSave::Load(kSavedCells, cells, RepairSavedCells);

    EnemyWaves waves;
    if (savedLevel != sceneLevel) return waves;
    // The inner loops take 49 cells without looking for the end, so the list must hold whole
    // waves, as RepairSavedCells leaves it.
    for (auto next = cells.begin(); next != cells.end();) {
        Formation& formation = waves.formations.emplace_back();
        for (auto& column : formation) {
            for (MatrixDate& cell : column) cell = *next++;
        }
        waves.powers.push_back(FormationPower(formation));
    }
    return waves;
}

}  // namespace

const MatrixEnemyConfig& MatrixEnemyConfig::Instance() {
    return RunLocal<MatrixEnemyConfig>();
}

EnemyWaves MatrixEnemyConfig::GetMatrixEnemyList(int sceneLevel) const {
    const std::string stem = fmt::format("MatrixEnemyNew/MatrixEnemyConfig_Level{}", sceneLevel);
    const EnemyWaves authored = LoadWaves({stem + "_1", stem + "_2"});
    return authored.formations.empty() ? GetSceneLevelEnemy(sceneLevel) : authored;
}

EnemyWaves MatrixEnemyConfig::GetSceneLevelEnemy(int sceneLevel) const {
    EnemyWaves waves = LoadSavedWaves(sceneLevel);
    if (!waves.formations.empty()) return waves;

    // Odd levels have one wave and even levels two: 7 gives 2 - 1 = 1, 8 gives 2 - 0 = 2.
    const int waveNum = 2 - sceneLevel % 2;
    int heroesSoFar = 0;
    for (int subLevel = 1; subLevel <= waveNum; ++subLevel) {
        const int power = GetPowerBySceneLevel(sceneLevel, waveNum, subLevel);
        const int heroNum = GetHeroNumBySceneLevel(sceneLevel, waveNum, subLevel);
        MatrixEnemyConfigList wave(sceneLevel, subLevel, kGeneratedCells.x, kGeneratedCells.y, power,
                                   BanRoleType::None);
        // The offset lets a wave take its heroes from where the last one stopped. On level 80 the
        // first wave takes one hero from offset 0, the second two from offset 1.
        wave.RandomMatrix(heroNum, heroesSoFar);
        heroesSoFar += heroNum;
        waves.formations.push_back(wave.matrixEnemyList);
        waves.powers.push_back(power);
    }
    SaveSceneLevelEnemy(sceneLevel, waves.formations);
    return waves;
}

EnemyWaves MatrixEnemyConfig::GetFirstFightMatrixList(TeamEnum team) const {
    return LoadWaves({team == TeamEnum::Player ? "Config/MatrixPlayer_StartFight" : "Config/MatrixEnemy_StartFight1",
                      "Config/MatrixEnemy_StartFight2"});
}

int MatrixEnemyConfig::GetPowerBySceneLevel(int sceneLevel, int waveNum, int subLevel) const {
    // Level 50 gives 10000. Being even it has two waves, so the first gets half, 5000, and the
    // last the full 10000.
    const int power = FloorToInt(std::pow(kPowerGrowth, static_cast<float>(sceneLevel - kAnchorLevel)) * kAnchorPower);
    return subLevel < waveNum ? power / 2 : power;
}

int MatrixEnemyConfig::GetHeroNumBySceneLevel(int sceneLevel, int waveNum, int subLevel) const {
    // The result is used without a check for the end, which holds because the last row accepts any
    // int. The rows must stay in ascending order, as the first match wins.
    const HeroBand& band =
        *std::ranges::find_if(kHeroBands, [sceneLevel](const HeroBand& row) { return sceneLevel <= row.lastLevel; });
    if (waveNum == 1) return band.onlyWave;
    return subLevel == 1 ? band.firstWave : band.secondWave;
}

void MatrixEnemyConfig::SaveSceneLevelEnemy(int sceneLevel, const std::vector<Formation>& waves) const {
    std::vector<MatrixDate> cells;
    for (const Formation& formation : waves) {
        // Column by column, the order LoadSavedWaves reads back: cell (2, 3) of the second wave is
        // entry 49 + 2 * 7 + 3 = 66.
        for (const auto& column : formation) cells.insert(cells.end(), column.begin(), column.end());
    }
    DataSave::SetDataCloud(kSavedCells, cells);
    DataSave::SetDataCloud(kSavedLevel, sceneLevel);
}

}  // namespace tarvek
