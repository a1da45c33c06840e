/*
 * Gives DataManager its built-in tables, describes its fields, and looks after its events and play
 * count. The constructor fills the tables for cells, kinds and gems. Describe then passes three of
 * those four, along with other settings, to a Fields visitor with hints for the authoring layer,
 * and the row types describe their own fields in the same way. ClearEvent drops listeners before a
 * reload, and SetScenePlayCount stores its value as it changes it.
 */
#include "data/DataManager.h"

#include "data/Authoring.h"
#include "data/DataSave.h"

namespace tarvek {
namespace {

// Calls Clear on each argument in turn; the template lets events of different types go into one
// list.
template <class... Events>
void ClearAll(Events&... events) {
    (events.Clear(), ...);
}

}  // namespace

void DataManager::RoleBuyMessage::Describe(Fields& fields) {
    fields("type", type);
    fields("buyTime", buyTime);
    fields("unlockLevel", unlockLevel);
}

void DataManager::RoleCardMessage::Describe(Fields& fields) {
    fields("type", type);
    fields("level", level);
    fields("typeIndex", typeIndex);
}

void DataManager::HeroCardMessage::Describe(Fields& fields) {
    fields("type", type);
    fields("isUnlock", isUnlock);
    fields("level", level);
    fields("inGrid", inGrid);
}

void DataManager::RewardMessage::Describe(Fields& fields) {
    fields("level", level);
    fields("reward", reward);
}

void DataManager::UnlockHelperMessage::Describe(Fields& fields) {
    fields("index", index);
    fields("priceType", priceType);
    fields("price", price);
}

void DataManager::ShopItemMessage::Describe(Fields& fields) {
    fields("type", type);
    fields("level", level);
    fields("num", num);
    fields("priceType", priceType);
    fields("price", price);
    fields("discount", discount);
    fields("buyFlag", buyFlag);
}

// gridPosition is set here and is not among the fields that Describe passes on, unlike the three
// tables after it.
DataManager::DataManager() {
    using enum RoleType;
    // clang-format off
    gridPosition = {18,  0,  1,  2, 19,
                    16,  3,  4,  5, 17,
                    14,  6,  7,  8, 15,
                    12,  9, 10, 11, 13,
                    23, 20, 21, 22, 24};
    // Each row names a kind, a level and a number of cells. The numbers run from 7 to 25 without a
    // gap, and 25 is also how many ids gridPosition holds, so the two tables must change together.
    unlockGridCondition = {{Shield, 3, 7},   {Shield, 5, 8},   {Shield, 7, 9},   {Shield, 9, 10},
                           {Archer, 3, 11},  {Archer, 5, 12},  {Archer, 7, 13},  {Archer, 9, 14},
                           {Cavalry, 3, 15}, {Cavalry, 5, 16}, {Cavalry, 7, 17}, {Cavalry, 9, 18},
                           {Sword, 3, 19},   {Sword, 5, 20},   {Sword, 7, 21},   {Sword, 9, 22},
                           {Staff, 3, 23},   {Staff, 6, 24},   {Staff, 9, 25}};
    // clang-format on
    unlockRoleTypeCondition = {{Archer, 3}, {Cavalry, 8}, {Sword, 25}, {Staff, 40}};
    // Pairs of level and gems, in rising order of level: 8 gives 30, while 9 has no row.
    rewardGemMessage = {{3, 20},  {5, 20},  {8, 30},  {10, 30},  {15, 50},  {20, 50}, {25, 50}, {30, 70},  {34, 70},
                        {40, 70}, {44, 90}, {50, 90}, {60, 100}, {70, 100}, {80, 50}, {90, 50}, {100, 100}};
}

void DataManager::Describe(Fields& fields) {
    fields("hpDamageDisplay", hpDamageDisplay, RenameAttribute("Show damage on health bars"));
    fields("rewardGemMessage", rewardGemMessage, RenameAttribute("Gems by level"));
    fields("shopToken", Balance(MoneyType::ShopToken), RenameAttribute("Shop tokens"));
    // The upper limit follows CellCount, so a board of another size moves it.
    fields("gridOpenNum", gridOpenNum, MyRangeAttribute(kStartingCells, static_cast<float>(CellCount()), "Open cells"));
    fields("gridOpenAddNum", gridOpenAddNum, RenameAttribute("Extra cells"));
    fields("gridSize", gridSize, RenameAttribute("Board size", false));
    fields("unlockHelperCondition", unlockHelperCondition, RenameAttribute("Helper slot prices"));
    fields("coinEarnGapBase", coinEarnGapBase, RenameAttribute("Seconds between income ticks"));
    fields("reRollCardNeedGem", reRollCardNeedGem, RenameAttribute("Gems for a new card"));
    fields("unlockRoleTypeCondition", unlockRoleTypeCondition, RenameAttribute("Kinds by level cleared"));
    fields("unlockGridCondition", unlockGridCondition, RenameAttribute("Cells by best level"));
    fields("refreshTimeOffset", refreshTimeOffset, RenameAttribute("Shop clock offset"));
}

// An event not listed keeps its listeners, so one added to the class needs a place here unless it
// should outlast the reload as UpdateEvent does.
void DataManager::ClearEvent() {
    // UpdateEvent stays: the shop's countdown runs on through the reload.
    ClearAll(DataInitCompleteEvent, UICoinUpdateEvent, UIGemUpdateEvent, UIChipUpdateEvent, UIShopTokenUpdateEvent,
             SceneLevelUpEvent, GridOpenLineChangeEvent, UpdateGridEvent, UnlockGridEvent, UnlockHelperMatrixEvent,
             UpdateHeroCard, UpgradeHeroEvent, CoinEarnGapChangeEvent, UpdateRoleCardNowEvent, UnlockHeroEvent,
             UnlockLevelEvent, RefreshShopEvent, UpdateShopItemEvent, BuyItemSuccessEvent, AddGridRolesEvent,
             ChangeHeroInGridEvent, CoinSaveEvent);
}

void DataManager::SetScenePlayCount(int value) {
    scenePlayCount = value;
    // Passed to DataSave on each call, even when the value is unchanged.
    DataSave::SetDataCloud("ScenePlayCount", scenePlayCount);
}

}  // namespace tarvek
