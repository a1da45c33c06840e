#pragma once

#include <map>
#include <string>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "support/PlayTest.h"

namespace tarvek {

// A whole-play test that sets up the player's board and reads it back.
class BoardTest : public PlayTest {
protected:
    struct Unit {
        RoleType type;
        int level;

        bool operator==(const Unit&) const = default;
        friend void PrintTo(const Unit& unit, std::ostream* out) { *out << NameOf(unit.type) << unit.level; }
    };
    // The occupied cells, by id. A new player's open cells are 1, 2, 3, 6, 7 and 8.
    using Units = std::map<int, Unit>;

    static constexpr int kGeneratedLevel = 100;

    static constexpr const char* kRecruit = "UI Root/Menu/BugCard_Button";
    static constexpr const char* kFight = "UI Root/Menu/StartGame_Button";
    static constexpr const char* kConfirmCard = "UI Root/CardWindow/ShowCardWindow/Confirm_Button";
    static constexpr const char* kConfirmUnlock = "UI Root/CardWindow/UnlockWindow/Confirm_Button";
    static constexpr const char* kNextLevel = "UI Root/GameEndWindow/Win/NextLevel_Button";
    static constexpr const char* kTryAgain = "UI Root/GameEndWindow/Lose/Restart_Button";

    // Six cells of which no two can merge.
    static Units JammedBoard();

    static GameControl& Game() { return *GameControl::Instance(); }
    static MatrixMaker& Board() { return *Game().matrixMaker; }
    static DataManager& Data() { return *DataManager::Instance(); }
    static Units UnitsOn(const MatrixMaker::Cells& cells = Board().gridList_Player);

    void PlantBoard(const Units& units) const;
    // Hero1, obtained.
    void PlantFirstHero(int level, bool inGrid) const;
    // Moves the player to a level without authored waves, where each wave is the one cell given.
    void PlantEnemies(const std::vector<Unit>& waves) const;

    // Each waits for the cells to come to rest.
    void DragCell(int from, int to);
    void DragToClearArea(int from);

    void ConfirmUnlocks();
    void WaitForResult();
};

}  // namespace tarvek
