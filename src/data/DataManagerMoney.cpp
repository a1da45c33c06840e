// The four currencies. Each is saved under its own name, and has a shortage message named after it.

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameCallbacks.h"
#include "data/LanguageConfig.h"

namespace tarvek {
namespace {

constexpr float kShortageSeconds = 1.5f;

}  // namespace

void DataManager::AddMoney(MoneyType type, std::int64_t amount, bool save) {
    Balance(type) = SaturatingAdd(Money(type), amount);
    // With `save` false the new balance is neither stored nor announced, since SaveMoney does
    // both; it stays in memory until a later SaveMoney for the same currency.
    if (save) SaveMoney(type);
}

void DataManager::SaveMoney(MoneyType type) {
    const std::int64_t balance = Money(type);
    // A failed store is logged within SetDataCloud, so the event below still goes out with the
    // balance held in memory.
    DataSave::SetDataCloud(NameOf(type), balance);
    switch (type) {
        case MoneyType::Coin:
            return UICoinUpdateEvent(balance, allRoleCoinEarn);
        case MoneyType::Gem:
            return UIGemUpdateEvent(balance);
        case MoneyType::Chip:
            return UIChipUpdateEvent(balance);
        case MoneyType::ShopToken:
            return UIShopTokenUpdateEvent(balance);
    }
}

bool DataManager::EnoughMoney(MoneyType type, std::int64_t amount, bool toast) const {
    if (Money(type) >= amount) return true;
    if (toast) {
        GameCallbacks::Current().toast(Localized("Toast", fmt::format("NotEnough_{}", NameOf(type))), kShortageSeconds);
    }
    return false;
}

bool DataManager::UseMoney(MoneyType type, std::int64_t amount, bool save) {
    // Refuses before anything changes: with 30 held and 50 asked, the balance stays 30. Spending
    // exactly what is held is allowed.
    if (Money(type) < amount) return false;
    AddMoney(type, -amount, save);
    return true;
}

bool DataManager::CanPay(MoneyType type, std::int64_t price) const {
    // Chips and shop tokens are refused whatever the balance, before EnoughMoney is asked.
    return (type == MoneyType::Coin || type == MoneyType::Gem) && EnoughMoney(type, price);
}

}  // namespace tarvek
