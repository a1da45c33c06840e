#pragma once

#include <array>
#include <vector>

#include "data/Types.h"

namespace engine {
class Node;
}

namespace tarvek {

class Soldier;

// The live record of one cell of the player's grid, the enemy's grid or the helper column. Every change goes through
// ChangeMessage, which keeps the record, the units, the cell's label and the saved board in step.
class GridMessage {
public:
    using Roles = std::vector<Ref<Soldier>>;

    // A soldier cell shows its level as that many units, up to this.
    static constexpr int kMaxRoles = 9;

    // Where n units stand on a cell: the offsets of row n - 1. An offset's x runs along the world's -z, its y along x.
    static const std::array<std::vector<Vec2>, kMaxRoles> rolePositionRate;

    GridMessage(int id, Node& gridObj, int level, TeamEnum team, RoleType type, Roles roles, bool isHelper,
                bool dataRecordFlag);

    // Compares what stands on the cells: side, kind and level.
    bool operator==(const GridMessage& other) const;

    bool IsEmpty() const { return type == RoleType::None; }
    bool HoldsSoldiers() const;
    bool CheckMerge(const GridMessage& other) const;

    // Merge: `other`, which has passed CheckMerge, joins this cell. Returns the units left over, to be deleted.
    // Override: this cell takes the content of `other`. Returns the units now on it, to be added to the battle.
    // Exchange: the two cells swap their content. Returns nothing.
    // Clear: this cell is emptied and `other` is ignored. Returns the units that stood on it, to be deleted.
    Roles ChangeMessage(GridChangeType changeType, GridMessage& other);

    // Gives `origin` the content of `value`. It stays the same cell of the same grid.
    static void CloneValue(GridMessage& origin, const GridMessage& value);

    void UpdateRolePosition();

    // y * width + x within its grid.
    int id;
    Ref<Node> gridObj;
    int level;
    TeamEnum team;
    RoleType type;
    Roles roles;
    bool helperFlag;
    // Whether changes of this cell are saved.
    bool dataRecordFlag;

private:
    Roles Absorb(GridMessage& other);
    Roles TakeOver(const GridMessage& other);
    void Swap(GridMessage& other);
    Roles Empty();
    void Refresh();
};

}  // namespace tarvek
