// Where coins come from and where they go: level rewards, card prices, the card on offer and the board's income.

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameCallbacks.h"
#include "data/HerosConfig.h"
#include "engine/core/Random.h"

namespace tarvek {
namespace {

// Works out amounts on demand from constants, the role tables and the saved purchase records. A
// purchase counted by BuyRole raises what GetRolePrice asks for that kind, and the best level of a
// kind bounds the cards that RandomARoleCard draws. Income is a sum over the board's cells, so it
// has to be recounted after the board changes. Balances are not touched here: rewards and prices
// are only calculated, and the caller moves the money.
constexpr std::int64_t kFirstLevelReward = 500;
constexpr std::int64_t kRewardRounding = 100;
constexpr int kChipsPerEnemyHero = 10;
constexpr float kPriceIncreaseByBuyTime = 0.07f;

// A drawn card is this many levels below the best of its kind.
constexpr int kCardLevelsBelowMost = 5;
constexpr int kCardLevelsBelowLeast = 2;

// For reaching level 1 of a kind; each further level pays three times the last.
constexpr std::pair<RoleType, int> kBestLevelRewards[] = {{RoleType::Shield, 100},
                                                          {RoleType::Archer, 300},
                                                          {RoleType::Cavalry, 900},
                                                          {RoleType::Sword, 2700},
                                                          {RoleType::Staff, 8100}};
constexpr float kBestLevelRewardGrowth = 3;

// How much more a level pays than the one before it.
float RewardGrowth(int level) {
    if (level <= 10) return 1.5f;
    if (level <= 30) return 1.2f;
    return level <= 70 ? 1.08f : 1.025f;
}

}  // namespace

void DataManager::SceneLevelUp() {
    sceneLevel = SaturatingAdd(sceneLevel, 1);
    SaveSceneLevel();
    SceneLevelUpEvent();
}

void DataManager::SceneLevelDown() {
    sceneLevel = std::max(sceneLevel - 1, 0);
    SaveSceneLevel();
}

void DataManager::SaveSceneLevel() {
    DataSave::SetDataCloud("SceneLevel", sceneLevel);
}

std::int64_t DataManager::GetSceneLevelReward(int level) const {
    std::int64_t reward = kFirstLevelReward;
    // Levels 0 and 1 pay the 500 as it stands. The loop ends early once the reward has hit the
    // limit of its type, where further steps could add nothing.
    for (int step = 2; step <= level && reward < std::numeric_limits<std::int64_t>::max(); ++step) {
        const float hundreds = static_cast<float>(reward) * RewardGrowth(step) / kRewardRounding;
        // Working in hundreds keeps the reward a round number: level 2 starts from 500 * 1.5 / 100
        // = 7.5, which becomes a whole number before it is multiplied back.
        reward = SaturatingMultiply(Saturate<std::int64_t>(hundreds), kRewardRounding);
    }
    return reward;
}

std::int64_t DataManager::GetSceneLevelRewardGem(int level) const {
    std::int64_t gems = 0;
    for (const RewardMessage& row : rewardGemMessage) {
        // The last row for a level wins; a level without a row pays no gems.
        if (row.level == level) gems = row.reward;
    }
    return gems;
}

// Always of the current level: asking for another's enemies could replace the saved waves of this one.
std::int64_t DataManager::GetSceneLevelRewardChip(int /*level*/) const {
    const std::vector<MatrixDate> cells = GameCallbacks::Current().enemyCells(sceneLevel);
    // Three hero cells among the enemies make 30 chips; soldiers add none.
    return kChipsPerEnemyHero * std::ranges::count_if(cells, HerosConfig::IsHeroType, &MatrixDate::type);
}

std::int64_t DataManager::GetRolePrice(RoleType type, int level) const {
    const auto base = static_cast<float>(RolesConfig::Instance().GetRolePriceBase(type, level));
    const auto bought = static_cast<float>(roleBuyMessageList.at(static_cast<std::size_t>(type)).buyTime);
    // A base of 100 after 2 purchases gives 100 * 1.07 * 1.07 = 114.49, so 114. The count is kept
    // per kind, so buying one level makes the other levels of that kind dearer too.
    return FloorToInt(base * std::pow(1 + kPriceIncreaseByBuyTime, bought));
}

void DataManager::BuyRole(RoleType type, int /*level*/) {
    BuyRecord(type).buyTime = SaturatingAdd(BuyRecord(type).buyTime, 1);
    SaveRoleBuyMessage();
    // The card on offer may be of this kind, and its price has just gone up.
    UpdateRoleCardNowEvent();
}

void DataManager::SaveRoleBuyMessage() {
    DataSave::SetDataCloud("RoleBuyMessage", roleBuyMessageList);
}

std::int64_t DataManager::GetUnlockRoleLevelReward(RoleType type, int level) const {
    // Archer at level 3 pays 300 * 3 * 3 = 2700. Level 1 gives the power 0, and so the base
    // itself.
    const int factor = FloorToInt(std::pow(kBestLevelRewardGrowth, static_cast<float>(level) - 1));
    for (const auto& [kind, base] : kBestLevelRewards) {
        if (kind == type) return SaturatingMultiply(base, factor);
    }
    return 0;
}

int DataManager::GetRoleUnlockLevel(RoleType type) const {
    const auto record = std::ranges::find(roleBuyMessageList, type, &RoleBuyMessage::type);
    return record == roleBuyMessageList.end() ? 0 : record->unlockLevel;
}

const DataManager::RoleBuyMessage& DataManager::RandomUnlockedKind() const {
    std::vector<const RoleBuyMessage*> unlocked;
    for (const RoleBuyMessage& record : roleBuyMessageList) {
        if (record.unlockLevel > 0) unlocked.push_back(&record);
    }
    // At least one kind must be unlocked, or at() throws; loading keeps the first kind at level 1
    // or above.
    return *unlocked.at(Random::Range(0, static_cast<int>(unlocked.size())));
}

DataManager::RoleCardMessage DataManager::RandomARoleCard() const {
    const RoleBuyMessage& kind = RandomUnlockedKind();
    // A best level of 8 gives cards of level 3 to 6; at 3 or below, both bounds are raised to 1.
    // The upper bound of Range is exclusive, hence the + 1 below.
    const int lowest = std::max(kind.unlockLevel - kCardLevelsBelowMost, 1);
    const int highest = std::max(kind.unlockLevel - kCardLevelsBelowLeast, 1);
    return {kind.type, Random::Range(lowest, highest + 1)};
}

void DataManager::SetRoleCardNow(RoleCardMessage message) {
    roleCardNow = message;
    UpdateRoleCardNowEvent();
    DataSave::SetDataCloud("RoleCard", roleCardNow);
}

std::int64_t DataManager::GetRoleCoinEarn(RoleType type, int level) const {
    return RolesConfig::Instance().GetRoleOutCoin(type, level);
}

const std::vector<std::int64_t>& DataManager::UpdateOutCoinList() {
    outCoinList.clear();
    // Empty cells get an entry as well, so that the index stays the cell id.
    for (const MatrixDate& cell : matrixDateList) outCoinList.push_back(GetRoleCoinEarn(cell.type, cell.level));
    return outCoinList;
}

std::int64_t DataManager::UpdateAllRoleCoinEarn() {
    allRoleCoinEarn = 0;
    // Added up from the board, not from outCoinList, so it does not depend on that list being up
    // to date.
    for (const MatrixDate& cell : matrixDateList) allRoleCoinEarn += GetRoleCoinEarn(cell.type, cell.level);
    UICoinUpdateEvent(Coin(), allRoleCoinEarn);
    return allRoleCoinEarn;
}

void DataManager::ChangeCoinEarnGap(float gap) {
    // Not saved: InitData returns to the base gap at each start of the game scene.
    coinEarnGap = gap;
    CoinEarnGapChangeEvent(gap);
}

void DataManager::SetCoinEarnSpeedUpTimeLeft(float seconds) {
    coinEarnSpeedUpTimeLeft = seconds;
    DataSave::SetDataCloud("CoinEarnSpeedUpTimeLeft", coinEarnSpeedUpTimeLeft);
}

}  // namespace tarvek
