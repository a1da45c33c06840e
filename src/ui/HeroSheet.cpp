/*
 * Gathers what a window shows of one hero and draws it into the nodes passed in. The constructor
 * looks up his card and texts, then derives the level type and the cost of the next step; the Draw
 * methods read these and change nothing but nodes. A sheet is meant for one redraw: after a
 * purchase or a change of level a new one is needed, as the derived values are not worked out
 * again. The chips, by contrast, are read from DataManager at each use.
 */
#include "ui/HeroSheet.h"

#include <fmt/core.h>

#include "data/LanguageConfig.h"
#include "data/RolesMessage.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr float kPriceIconScale = 0.5f;

// The text has one variant for each level type; that of Upgradable is the upgrade button's caption.
std::string OwnerText(HeroLevelType levelType) {
    return LocalizedVariant("UI", "Hero_OwnerType", static_cast<int>(levelType));
}

}  // namespace

// The lock is tested first, so the level counts only for an unlocked hero. Level 0 means he can be
// obtained but has not been; with a highest level of 10, 9 is Upgradable and 10 or more is Maxed.
HeroLevelType GetLevelType(bool isUnlock, int level) {
    if (!isUnlock) return HeroLevelType::Locked;
    if (level == 0) return HeroLevelType::Available;
    return level < HerosConfig::Instance().MaxLevel() ? HeroLevelType::Upgradable : HeroLevelType::Maxed;
}

// A hidden node stays active at scale zero. When shown it takes the scale passed in, whatever it
// had before, which is why the price icons pass their own.
void ShowByScale(Node& node, bool isShow, float scale) {
    node.SetLocalScale(isShow ? scale : 0);
}

// Members are initialised in the order of their declaration, which has to stay index, card,
// message, levelType, cost, because the later ones are built from the earlier.
HeroSheet::HeroSheet(int heroIndex)
    : index(heroIndex),
      card(DataManager::Instance()->GetHeroCardMessage(HerosConfig::GetRoleTypeByHeroIndex(index))),
      message(HerosMessage::Instance().GetHeroMessage(card.type)),
      levelType(GetLevelType(card.isUnlock, card.level)),
      cost(NextCost()) {}

HeroSheet::Cost HeroSheet::NextCost() const {
    const HerosConfig& config = HerosConfig::Instance();
    if (IsOwned()) {
        const auto need = config.GetHeroUpgradeNeed(card.type, card.level);
        return {.amount = need.coin, .chips = need.chip};
    }
    const auto need = config.GetHeroUnlockNeedMessage(card.type);
    if (need.type == HeroUnlockType::Free) return {.free = true};
    return {.money = need.type == HeroUnlockType::Gem ? MoneyType::Gem : MoneyType::Coin, .amount = need.need};
}

bool HeroSheet::HasChipsToUpgrade() const {
    return levelType == HeroLevelType::Upgradable && DataManager::Instance()->EnoughChip(cost.chips, false);
}

bool HeroSheet::IsAffordable() const {
    return IsForSale() && DataManager::Instance()->EnoughMoney(cost.money, cost.amount, false);
}

RoleType HeroSheet::SoldierKind() const {
    return HerosConfig::Instance().GetHeroConfig(index, 1).type;
}

std::string HeroSheet::LevelText() const {
    return Localized("Game", "Level") + std::to_string(ShownLevel());
}

void HeroSheet::DrawFace(Node& model) const {
    model.Get<Sprite>().color = message.color;
    model.Get<Sprite>("Pic").picture = message.heroPic;
    SetText(model, "Name", message.name);
    SetText(model, "Icon", KindGlyph(SoldierKind()));
}

void HeroSheet::DrawLevel(Node& level) const {
    SetText(level, "Level/LevelLabel", fmt::format("LV.{}", card.isUnlock ? ShownLevel() : 1));

    Node& bar = level.Get("LevelProgress");
    const bool collecting = levelType == HeroLevelType::Upgradable;
    if (collecting) {
        const std::int64_t chips = DataManager::Instance()->Chip();
        SetText(bar, "Label", fmt::format("{} / {}", chips, cost.chips));
        // With 30 chips of 120 the bar stands at 0.25. The value is not capped here, so 150 chips
        // pass on 1.25.
        bar.Get<ProgressBar>().SetValue(static_cast<float>(chips) / static_cast<float>(cost.chips));
    } else {
        SetText(bar, "Label", OwnerText(levelType));
        // An unlocked hero, whether still to be obtained or at the highest level, gets a full bar
        // and a locked one an empty bar.
        bar.Get<ProgressBar>().SetValue(card.isUnlock ? 1 : 0);
    }
    ShowByScale(bar.Get("chipicon"), collecting);
    ShowByScale(bar.Get("Tips"), HasChipsToUpgrade());
}

void HeroSheet::DrawKind(Node& flag) const {
    SetText(flag, "title", Localized("Game", "Caption", Localized("Game", "Type")));
    SetText(flag, "type", RolesMessage::Instance().GetRoleMessage(SoldierKind()).name);
}

void HeroSheet::DrawAttributes(Node& attributes) const {
    const HeroData now = HerosConfig::Instance().GetHeroConfig(index, card.level);
    const HeroData next = HerosConfig::Instance().GetHeroConfig(index, card.level + 1);
    const auto draw = [&](const char* name, int title, double value, double nextValue, int decimals) {
        Node& row = attributes.Get(name);
        SetText(row, "title", LocalizedVariant("UI", "Hero_Attribute", title));
        SetText(row, "basenum", fmt::format("{:.{}f}", value, decimals));
        // The gain appears only when there are chips for the upgrade, so the values of level + 1
        // are not shown at the highest level. A speed of 1.5 going to 1.8 reads +0.3.
        SetText(row, "addnum", HasChipsToUpgrade() ? fmt::format("+{:.{}f}", nextValue - value, decimals) : "");
    };
    draw("hp", 0, now.hp, next.hp, 0);
    draw("attack", 1, now.attack, next.attack, 0);
    draw("speed", 2, now.speed, next.speed, 1);
}

void HeroSheet::DrawSkill(Node& skill) const {
    skill.Get<Sprite>("skillpic").picture = message.skillPic;
    SetText(skill, "skillname", message.skillName);
    // A hero not yet obtained is shown at level 1, and so is his skill: at level 0 it would promise numbers he never
    // has.
    SetText(skill, "skilldescript", HerosMessage::Instance().GetHeroSkillTips(card.type, ShownLevel()));
}

void HeroSheet::DrawBuyButton(Node& button) const {
    const bool inGems = cost.money == MoneyType::Gem;
    SetText(button, "Label",
            IsOwned() ? OwnerText(HeroLevelType::Upgradable) : LocalizedVariant("UI", "Hero_Unlock", 0));
    ShowByScale(button.Get("gemicon"), inGems, kPriceIconScale);
    ShowByScale(button.Get("coinicon"), !inGems && !cost.free, kPriceIconScale);
    // Gems are written out in full, while coins go through ToUINumString; a free hero has a text
    // in place of either.
    const std::string price = inGems ? std::to_string(cost.amount) : UIManager::ToUINumString(cost.amount, 1);
    SetText(button, "num", cost.free ? LocalizedVariant("UI", "Hero_Unlock", 1) : price);
}

void HeroSheet::DrawControlButton(Node& button) const {
    SetText(button, "Label", LocalizedVariant("UI", "Hero_ControlType", card.inGrid ? 0 : 1));
}

}  // namespace tarvek
