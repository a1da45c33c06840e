// The six-slot shop. Stock changes every half hour of wall-clock time, counted from the first start.

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/RolesConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tarvek {
namespace {

constexpr float kShopRefreshTime = 1800;

// The slots between the gift and the veteran sell units for coins, at a discount.
constexpr int kGiftSlot = 0;
constexpr int kVeteranSlot = 4;
constexpr int kChipSlot = 5;

constexpr int kUnitLevelsBelowBest = 2;
constexpr int kDeepestDiscount = 6;
constexpr int kSlightestDiscount = 8;
constexpr int kVeteranBaseGems = 5;
constexpr float kVeteranPriceGrowth = 1.5f;

// Chips are of no use before the first hero.
constexpr int kFirstLevelWithFreeChips = 6;
constexpr int kSmallestChipPack = 10;
constexpr int kLargestChipPack = 30;
constexpr int kGemsPerChip = 5;

int DrawChipCount() {
    return Random::Range(kSmallestChipPack, kLargestChipPack + 1);
}

}  // namespace

void DataManager::UpdateShopTime() {
    shopRefreshTimeCount -= Time::Delta();
    if (shopRefreshTimeCount <= 0) CheckShopRound(shopRound);
}

void DataManager::CheckShopRound(int round) {
    const std::int64_t sinceFirstStart = GameTime::TimeStamp() - GameTime::Instance()->GameInitTimeStamp();
    const float elapsed = static_cast<float>(sinceFirstStart) + refreshTimeOffset;
    shopRefreshTimeCount = std::max(kShopRefreshTime - std::fmod(elapsed, kShopRefreshTime), 0.0f);
    shopRound = FloorToInt(elapsed / kShopRefreshTime);
    if (shopRound == round) return;
    UpdateShopItemMessage();
    DataSave::SetDataCloud("ShopRound", shopRound);
}

void DataManager::RefreshShop() {
    refreshTimeOffset += shopRefreshTimeCount + 1;
    DataSave::SetDataCloud("ShopRefreshTimeOffset", refreshTimeOffset);
    // After half a year the clock's float drops that extra second, and the player has paid all the same.
    CheckShopRound(kNoShopRound);
    RefreshShopEvent();
}

DataManager::ShopItemMessage DataManager::DrawShopItem(int slot) const {
    const RoleBuyMessage& kind = RandomUnlockedKind();
    const int level = std::clamp(kind.unlockLevel - kUnitLevelsBelowBest, 1, RolesConfig::Instance().MaxLevel());
    switch (slot) {
        case kGiftSlot: {
            const bool chips = Random::Range(0, 2) == 1 && sceneLevel >= kFirstLevelWithFreeChips;
            return chips ? ShopItemMessage{RoleType::None, 0, DrawChipCount()} : ShopItemMessage{kind.type, level, 1};
        }
        case kVeteranSlot: {
            const int factor = FloorToInt(std::pow(kVeteranPriceGrowth, static_cast<float>(kind.unlockLevel - 1)));
            return {kind.type, kind.unlockLevel, 1, MoneyType::Gem, std::int64_t{factor} * kVeteranBaseGems};
        }
        case kChipSlot: {
            const int chips = DrawChipCount();
            return {RoleType::None, 0, chips, MoneyType::Gem, std::int64_t{chips} * kGemsPerChip};
        }
        default: {
            const int discount = Random::Range(kDeepestDiscount, kSlightestDiscount + 1);
            const int price = FloorToInt(static_cast<float>(discount * GetRolePrice(kind.type, level)) / kFullPrice);
            return {kind.type, level, 1, MoneyType::Coin, price, discount};
        }
    }
}

void DataManager::UpdateShopItemMessage() {
    shopItemMessageList.clear();
    for (int slot = 0; slot < ShopItemNum(); ++slot) shopItemMessageList.push_back(DrawShopItem(slot));
    SaveShopMessage();
    UpdateShopItemEvent();
}

void DataManager::SaveShopMessage() {
    DataSave::SetDataCloud("ShopItemMessages", shopItemMessageList);
}

bool DataManager::BuyShopItem(int index) {
    if (index < 0 || index >= std::ssize(shopItemMessageList)) return false;
    const ShopItemMessage item = shopItemMessageList[index];
    if (item.buyFlag || !CanPay(item.priceType, item.price)) return false;

    // The goods, the price and the bought mark are stored together. Hand over before charging: a full board must not
    // cost the player anything.
    const DataSave::Batch purchase;
    if (item.type == RoleType::None) {
        AddChip(item.num);
    } else if (!AddGridRolesEvent(TeamEnum::Player, item.type, item.level, true)) {
        return false;
    }
    if (!UseMoney(item.priceType, item.price)) return false;

    shopItemMessageList[index].buyFlag = true;
    SaveShopMessage();
    UpdateShopItemEvent();
    BuyItemSuccessEvent(item.type);
    return true;
}

}  // namespace tarvek
