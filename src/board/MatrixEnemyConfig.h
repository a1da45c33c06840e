#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/Types.h"

namespace tarvek {

inline constexpr int kEnemySize = 7;
inline constexpr MatrixDate kEmptyEnemyCell{RoleType::None, 1};

// Element [x][y] stands on enemy cell (x, y). Row y = 6 faces the player.
using Formation = std::array<std::array<MatrixDate, kEnemySize>, kEnemySize>;

// The sum of the powers of its cells.
int FormationPower(const Formation& formation);

// The waves of a fight, first to last, and the power listed for each.
struct EnemyWaves {
    std::vector<Formation> formations;
    std::vector<int> powers;
};

// Soldier kinds as bits that can be combined.
enum class BanRoleType { None = 0, Shield = 2, Archer = 4, Staff = 8, Sword = 16, Cavalry = 32 };

// One wave: authored as a table, or generated to a target power.
//
// A table writes its formation as "rows": seven lines, y = 0 first, of seven cells each, x = 0 first. A cell is "."
// when empty, or a kind and a level: "Sh3", "Ar3", "St3", "Sw3" and "Ca3" for the soldiers, "H10:3" for Hero10.
class MatrixEnemyConfigList {
public:
    MatrixEnemyConfigList();
    MatrixEnemyConfigList(int level, int subLevel, int enemyNumMin, int enemyNumMax, int enemyPowerBase,
                          BanRoleType banRole);

    // Throws a ContentError, which names the file, for a faulty table.
    static MatrixEnemyConfigList Load(const std::string& table);

    void Describe(Fields& fields);

    void ClearMatrix();
    // Heroes are taken from a shuffled list of those available at this level, from `heroIndexOffset` on.
    void RandomMatrix(int heroNum, int heroIndexOffset);
    // The soldier cell whose power is nearest.
    MatrixDate FindCloseType(int power) const;

    void UpdatePower();
    int EnemyPower();

    // An authoring command: generates a wave from the enemyNew fields and writes it as a table.
    void AddMatrix() const;

    int level = 0;
    // The wave's number within its level, from 1.
    int subLevel = 0;
    Formation matrixEnemyList;
    // The least and the most cells to generate.
    Int2 enemyNum{0};
    int enemyPowerBase = 0;
    BanRoleType banRole = BanRoleType::None;
    int enemyPower = 0;
    std::string enemyTips;

    int enemyNewLevel = 0;
    int enemyNewSubLevel = 0;
    Int2 enemyNewNum{0};
    int enemyNewPower = 0;
    BanRoleType newBanRole = BanRoleType::None;

private:
    std::vector<MatrixDate> DrawSoldiers() const;
    void PlaceSoldiers(std::span<const MatrixDate> ofOneKind);
    void PlaceHeroes(int heroNum, int heroIndexOffset, int heroLevel);
};

// Says whom the player faces on each level. A level without authored waves is generated once and kept in the save, so
// that a second attempt meets the same army.
class MatrixEnemyConfig {
public:
    static constexpr int enemySize = kEnemySize;

    static const MatrixEnemyConfig& Instance();

    EnemyWaves GetMatrixEnemyList(int sceneLevel) const;
    // A wave lists its target power when it is generated, and the sum of its cells when it is read back.
    EnemyWaves GetSceneLevelEnemy(int sceneLevel) const;
    EnemyWaves GetFirstFightMatrixList(TeamEnum team) const;

    int GetPowerBySceneLevel(int sceneLevel, int waveNum, int subLevel) const;
    int GetHeroNumBySceneLevel(int sceneLevel, int waveNum, int subLevel) const;

    // The save keeps one level only.
    void SaveSceneLevelEnemy(int sceneLevel, const std::vector<Formation>& waves) const;
};

}  // namespace tarvek
