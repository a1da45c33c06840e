#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"

namespace tarvek {

enum class HeroLevelType { Locked, Available, Upgradable, Maxed };

HeroLevelType GetLevelType(bool isUnlock, int level);

// One hero as the player has him right now, and the pieces of a window that show it. Both hero windows are put
// together from these pieces. A sheet is a snapshot: make a new one after any change.
class HeroSheet {
public:
    // The price of the next step: obtaining him, or his next level.
    struct Cost {
        MoneyType money = MoneyType::Coin;
        std::int64_t amount = 0;
        std::int64_t chips = 0;
        bool free = false;
    };

    explicit HeroSheet(int heroIndex);

    bool IsOwned() const { return levelType == HeroLevelType::Upgradable || levelType == HeroLevelType::Maxed; }
    bool HasChipsToUpgrade() const;
    // Whether a button to obtain or upgrade him is shown. Coins and gems are asked for only when it is pressed.
    bool IsForSale() const { return levelType == HeroLevelType::Available || HasChipsToUpgrade(); }
    bool IsAffordable() const;

    // "Level 3"; a hero who is not owned yet is shown as he would arrive, at level 1.
    std::string LevelText() const;

    // A tinted sprite with "Name", "Icon" and "Pic".
    void DrawFace(Node& model) const;
    // "Level/LevelLabel" and "LevelProgress".
    void DrawLevel(Node& level) const;
    // "title" and "type".
    void DrawKind(Node& flag) const;
    // "hp", "attack" and "speed".
    void DrawAttributes(Node& attributes) const;
    // "skillpic", "skillname" and "skilldescript".
    void DrawSkill(Node& skill) const;
    // The caption and the price for obtaining him or, once he is owned, for upgrading him.
    void DrawBuyButton(Node& button) const;
    void DrawControlButton(Node& button) const;

    const int index;
    const DataManager::HeroCardMessage card;
    const HeroMessageData& message;
    const HeroLevelType levelType;
    const Cost cost;

private:
    Cost NextCost() const;
    int ShownLevel() const { return std::max(card.level, 1); }
    RoleType SoldierKind() const;
};

// Hides a node by shrinking it to nothing, or gives it `scale`.
void ShowByScale(Node& node, bool isShow, float scale = 1);

}  // namespace tarvek
