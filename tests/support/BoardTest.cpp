/*
 * Turns short maps of occupied cells into a save the game can load, and turns a live grid back
 * into such a map, so that two boards can be compared with ==. Empty cells are absent from the map
 * in both directions. Planting goes through the save and so has to come before a start, while
 * dragging, confirming and waiting act on the running game.
 */
#include "support/BoardTest.h"

#include "engine/core/Json.h"

namespace tarvek {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kLongestFightSeconds = 180;

}  // namespace

BoardTest::Units BoardTest::JammedBoard() {
    using enum RoleType;
    return {{1, {Shield, 2}}, {2, {Shield, 3}}, {3, {Shield, 1}}, {6, {Archer, 2}}, {7, {Archer, 3}}, {8, {Archer, 4}}};
}

BoardTest::Units BoardTest::UnitsOn(const MatrixMaker::Cells& cells) {
    Units units;
    for (const GridMessage& cell : cells) {
        if (!cell.IsEmpty()) units[cell.id] = {cell.type, cell.level};
    }
    return units;
}

void BoardTest::PlantBoard(const Units& units) const {
    // Twenty-five cells are saved, and the empty ones still carry their index as id. A planted id
    // outside 0 to 24 makes at() throw.
    std::vector<MatrixDate> cells(25);
    for (int id = 0; id < std::ssize(cells); ++id) cells[id].id = id;
    for (const auto& [id, unit] : units) cells.at(id) = {unit.type, unit.level, id};
    PlantSave({{"GridMessage", ToJson(cells)}});
}

void BoardTest::PlantFirstHero(int level, bool inGrid) const {
    PlantSave({{"HerosCardMessage",
                ToJson(std::vector{DataManager::HeroCardMessage{RoleType::Hero1, true, level, inGrid}})}});
}

void BoardTest::PlantEnemies(const std::vector<Unit>& waves) const {
    std::vector<MatrixDate> cells;
    for (const Unit& unit : waves) {
        // The list grows by a whole wave before the unit is placed, so counting back from end()
        // stays within the wave being added.
        cells.resize(cells.size() + std::size_t{kEnemySize} * kEnemySize, kEmptyEnemyCell);
        // The middle of the front row.
        *(cells.end() - std::ptrdiff_t{3} * kEnemySize - 1) = {unit.type, unit.level};
    }
    const std::string level = std::to_string(kGeneratedLevel);
    PlantSave({{"SceneLevel", level},
               {"MatrixDataSceneLevels", level},
               {"EnemyMatrixData", ToJson(cells)},
               {"SceneIndex", "0"}});
}

void BoardTest::DragCell(int from, int to) {
    player->Drag(player->CellAt(from), player->CellAt(to));
    Wait(kSlideSeconds);
}

void BoardTest::DragToClearArea(int from) {
    player->Drag(player->CellAt(from), player->ClearAreaAt());
    Wait(kSlideSeconds);
}

void BoardTest::ConfirmUnlocks() {
    // The count bounds the loop at 50 taps, so windows that keep coming end it instead of hanging
    // the test.
    for (int left = 50; left > 0 && CanTap(kConfirmUnlock); --left) Tap(kConfirmUnlock);
}

void BoardTest::WaitForResult() {
    WaitUntil([] { return Game().Statu() == GameControl::GameStatu::Finish; }, kLongestFightSeconds);
    Wait(2.3f);
}

}  // namespace tarvek
