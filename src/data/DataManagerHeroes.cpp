// The player's hero cards: available, then obtained, then upgraded; and on the board or not.

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/HerosConfig.h"

namespace tarvek {
namespace {

// Changes to a card take one path: FindHeroCard returns a pointer into the list, the card is
// altered in place, the whole list is saved, and UpdateHeroCard announces the hero's index.
// Readers outside get a copy from GetHeroCardMessage. Both lookups search from the back, so if a
// type occurs twice, the last card counts. A change for a type without a card does nothing.
template <class Cards>
auto* LastCardOf(Cards& cards, RoleType type) {
    const auto card =
        std::find_if(cards.rbegin(), cards.rend(), [type](const auto& each) { return each.type == type; });
    return card == cards.rend() ? nullptr : &*card;
}

}  // namespace

DataManager::HeroCardMessage* DataManager::FindHeroCard(RoleType type) {
    return HerosConfig::IsHeroType(type) ? LastCardOf(heroCardMessageList, type) : nullptr;
}

DataManager::HeroCardMessage DataManager::GetHeroCardMessage(RoleType type) const {
    const HeroCardMessage* card = LastCardOf(heroCardMessageList, type);
    // Without a card the answer is the default: locked and level 0, with type Shield whatever was
    // asked for.
    return card ? *card : HeroCardMessage{};
}

void DataManager::UnlockHero(RoleType herotype) {
    HeroCardMessage* card = FindHeroCard(herotype);
    if (!card || card->isUnlock) return;
    card->isUnlock = true;
    SaveHeroCardMessage();
    UpdateHeroCard(HerosConfig::GetHeroIndexByType(herotype));
}

void DataManager::ChangeHeroLevel(std::string_view type, RoleType herotype, int level) {
    HeroCardMessage* card = FindHeroCard(herotype);
    if (!card) return;
    if (type == "set") {
        card->level = level;
    } else if (type == "add") {
        // With a maximum of 10, adding 3 to level 9 gives 10.
        card->level = std::min(SaturatingAdd(card->level, level), HerosConfig::Instance().MaxLevel());
        UpgradeHeroEvent();
    }
    SaveHeroCardMessage();
    // The board's cell carries a level of its own, so it has to be told of the new one.
    ChangeHeroInGridEvent("Update", herotype, card->level);
    UpdateHeroCard(HerosConfig::GetHeroIndexByType(herotype));
}

void DataManager::ChangeHeroInGrid(RoleType herotype, bool inGrid) {
    HeroCardMessage* card = FindHeroCard(herotype);
    if (!card) return;
    card->inGrid = inGrid;
    SaveHeroCardMessage();
    UpdateHeroCard(HerosConfig::GetHeroIndexByType(herotype));
}

int DataManager::GetHeroInGridNum() const {
    return static_cast<int>(std::ranges::count(heroCardMessageList, true, &HeroCardMessage::inGrid));
}

void DataManager::SaveHeroCardMessage() {
    DataSave::SetDataCloud("HerosCardMessage", heroCardMessageList);
}

}  // namespace tarvek
