// The saved board, and what opens up as the player gets on: cells, helper slots, soldier kinds and heroes.

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/HerosConfig.h"

namespace tarvek {

// Keeps the board's cells by id and decides how many are open. A change enters at
// ChangeGridMessage, which writes and saves the cells; ChangeGridCheck then recounts the income
// and, after a merge, raises the best level of the kind before it counts the cells earned, since
// the second step reads the result of the first. Open cells are an earned count plus a bonus,
// capped by the size of the board in GridOpenNumTotal. Both count setters store and save before
// they announce, so listeners read the new state.
void DataManager::SetGridOpenNum(int value) {
    gridOpenNum = value;
    DataSave::SetDataCloud("GridOpenNum", gridOpenNum);
    GridOpenLineChangeEvent(GridOpenLine());
}

// The bonus is kept apart from the earned count, so a newly met unlock row still adds a cell: 6
// earned and 2 extra make 8, and one more row makes 7 and 2, or 9.
void DataManager::SetGridOpenAddNum(int value) {
    gridOpenAddNum = value;
    DataSave::SetDataCloud("GridOpenAddNum", gridOpenAddNum);
    GridOpenLineChangeEvent(GridOpenLine());
}

int DataManager::GridOpenNumTotal() const {
    return std::min(SaturatingAdd(gridOpenNum, std::max(gridOpenAddNum, 0)), CellCount());
}

int DataManager::GridOpenLine() const {
    // The two front rows are always in use; then the rows that the opening order reaches.
    const int open = GridOpenNumTotal();
    if (open <= 6) return 2;
    if (open <= 9) return 3;
    return open <= 20 ? 4 : 5;
}

std::vector<int> DataManager::GridPosition() const {
    std::vector<int> idByRank(gridPosition.size());
    // Inverts the rank table: if gridPosition[3] is 0, cell 3 opens first and so comes first in
    // the result. The ranks must run from 0 to size - 1, each used once.
    for (int id = 0; id < std::ssize(gridPosition); ++id) idByRank[gridPosition[id]] = id;
    return idByRank;
}

void DataManager::AddGridNumImmediate() {
    SetGridOpenAddNum(SaturatingAdd(gridOpenAddNum, 1));
    UnlockGridEvent(GridOpenNumTotal());
}

void DataManager::ChangeGridMessage(GridChangeType type, const std::vector<MatrixDate>& value) {
    const std::size_t cells = type == GridChangeType::Merge || type == GridChangeType::Exchange ? 2 : 1;
    // Checked before the first write, so a list that is too short leaves the board and the save
    // untouched.
    if (value.size() < cells) return Log::Error("GridMessage保存长度出错！！");

    for (std::size_t i = 0; i < cells; ++i) {
        const int id = value[i].id;
        // A cleared cell keeps its id, because the list is indexed by cell id.
        matrixDateList.at(id) = type == GridChangeType::Clear ? MatrixDate{RoleType::None, 0, id} : value[i];
    }
    SaveGridMessage();
}

void DataManager::SaveGridMessage() {
    DataSave::SetDataCloud("GridMessage", matrixDateList);
}

void DataManager::ChangeGridCheck(bool mergeFlag, RoleType roleType, int roleLevel) {
    UpdateOutCoinList();
    UpdateAllRoleCoinEarn();
    if (!mergeFlag) return;
    CheckUnlockRoleLevel(roleType, roleLevel);
    CheckUnlockGrid();
}

void DataManager::CheckUnlockRoleLevel(RoleType type, int level) {
    if (HerosConfig::IsHeroType(type)) return;
    // Tried before the early return below, so while no slot is owned, a merge to level 5 or above
    // tries again even if that level is no longer a record.
    if (helperMatrixCount == 0 && level >= HelperMinLevel()) UnlockHelperMatrix(0);
    if (GetRoleUnlockLevel(type) >= level) return;

    BuyRecord(type).unlockLevel = level;
    Log::Info("unlocklevel");
    UnlockLevelEvent(type, level);
    SaveRoleBuyMessage();
}

int DataManager::EarnedGridOpenNum() const {
    const auto isMet = [this](const MatrixDate& row) { return GetRoleUnlockLevel(row.type) >= row.level; };
    return kStartingCells + static_cast<int>(std::ranges::count_if(unlockGridCondition, isMet));
}

void DataManager::CheckUnlockGrid() {
    const int earned = EarnedGridOpenNum();
    if (gridOpenNum >= earned) return;

    Log::Info("unlockGrid");
    SetGridOpenNum(earned);
    UnlockGridEvent(GridOpenNumTotal());
}

// The saved count can be behind what the rest of the save says: damaged, or not yet written when the game was killed
// after a merge. Then it is raised until it holds the cells that the best levels have opened and every cell that
// holds a unit, so that no unit stands on a closed cell. Cells never close, so a count above that stays.
void DataManager::ReconcileGridOpenNum() {
    int needed = EarnedGridOpenNum();
    for (const MatrixDate& cell : matrixDateList) {
        if (cell.type == RoleType::None) continue;
        // Ranks count from 0, and bonus cells come on top of the stored count: a unit on rank 8
        // with 1 bonus cell needs 8 + 1 - 1 = 8.
        needed = std::max(needed, gridPosition.at(cell.id) + 1 - gridOpenAddNum);
    }
    needed = std::min(needed, CellCount());
    if (gridOpenNum >= needed) return;

    Log::Info("GridOpenNum {} is behind the best levels and the board, and becomes {}", gridOpenNum, needed);
    SetGridOpenNum(needed);
}

void DataManager::SaveHelperMatrixCount() {
    DataSave::SetDataCloud("HelperMatrix", helperMatrixCount);
}

void DataManager::UnlockHelperMatrix(int index) {
    if (index < helperMatrixCount || index >= std::ssize(unlockHelperCondition)) return;
    const UnlockHelperMessage& slot = unlockHelperCondition[index];
    if (!CanPay(slot.priceType, slot.price)) return;

    // Payment and slot count are two saves of one purchase, so one batch stays open over both.
    const DataSave::Batch purchase;
    UseMoney(slot.priceType, slot.price);
    ++helperMatrixCount;
    SaveHelperMatrixCount();
    UnlockHelperMatrixEvent(helperMatrixCount);
}

bool DataManager::CanUnlockHelperMatrix(int index) const {
    if (index != helperMatrixCount || index >= std::ssize(unlockHelperCondition)) return false;
    const UnlockHelperMessage& slot = unlockHelperCondition[index];
    return (slot.priceType == MoneyType::Coin || slot.priceType == MoneyType::Gem) &&
           EnoughMoney(slot.priceType, slot.price, false);
}

void DataManager::CheckUnlockRoleType(int clearedLevel) {
    for (const RoleCardMessage& row : unlockRoleTypeCondition) {
        // Rows of lower levels count too, so levels passed earlier are caught up; a kind or hero
        // that is already unlocked is skipped.
        if (row.level > clearedLevel) continue;
        if (HerosConfig::IsHeroType(row.type)) {
            if (GetHeroCardMessage(row.type).isUnlock) continue;
            UnlockHeroEvent(row.type);
            UnlockHero(row.type);
        } else if (GetRoleUnlockLevel(row.type) == 0) {
            BuyRecord(row.type).unlockLevel = 1;
            UnlockLevelEvent(row.type, 1);
            // The new kind goes on offer at once. If several soldier rows are met together, the
            // last one stays on offer.
            SetRoleCardNow({row.type, 1});
            SaveRoleBuyMessage();
        }
    }
}

int DataManager::GetUnlockHeroTypeLevel(RoleType roleType) const {
    const auto row = std::ranges::find(unlockRoleTypeCondition, roleType, &RoleCardMessage::type);
    return HerosConfig::IsHeroType(roleType) && row != unlockRoleTypeCondition.end() ? row->level : -1;
}

// Cumulative: rows at levels 3 and 7 are both listed for level 7.
std::vector<RoleType> DataManager::GetUnlockHeroTypeBySceneLevel(int level) const {
    std::vector<RoleType> heroes;
    for (const RoleCardMessage& row : unlockRoleTypeCondition) {
        if (HerosConfig::IsHeroType(row.type) && row.level <= level) heroes.push_back(row.type);
    }
    return heroes;
}

}  // namespace tarvek
