#include "board/DefeatAdvice.h"

#include <algorithm>
#include <optional>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/RolesConfig.h"
#include "data/RolesMessage.h"
#include "ui/HeroSheet.h"

namespace tarvek {
namespace {

DataManager& Data() {
    return *DataManager::Instance();
}

MatrixMaker& Board() {
    return *GameControl::Instance()->matrixMaker;
}

std::string NameOf(RoleType kind) {
    return RolesMessage::Instance().GetRoleMessage(kind).name;
}

bool CanRecruit(RoleType kind) {
    return RolesConfig::Instance().IsSoldierType(kind) && Data().GetRoleUnlockLevel(kind) > 0;
}

bool IsShooter(RoleType kind) {
    return kind == RoleType::Archer || kind == RoleType::Staff;
}

int Row(const GridMessage& cell) {
    return cell.id / Board().size.x;
}

// Free: two equal cells that stand apart.
std::optional<std::string> Merge() {
    const std::optional<Int2> pair = Board().FirstMergePair();
    if (!pair) return std::nullopt;
    const GridMessage& first = Board().gridList_Player[pair->x];
    return Localized("Game", "LoseMerge", NameOf(first.type), first.level);
}

// Free: a shooter stands in front of a shield. Row 0 faces the enemy.
std::optional<std::string> FrontRow() {
    const auto& cells = Board().gridList_Player;
    for (const GridMessage& shooter : cells) {
        if (!shooter.HoldsSoldiers() || !IsShooter(shooter.type)) continue;
        const bool shieldBehind = std::ranges::any_of(cells, [&](const GridMessage& cell) {
            return cell.HoldsSoldiers() && cell.type == RoleType::Shield && Row(cell) > Row(shooter);
        });
        if (shieldBehind) return Localized("Game", "LoseFrontRow", NameOf(shooter.type), NameOf(RoleType::Shield));
    }
    return std::nullopt;
}

// With what he has: a hero he can get or raise now.
std::optional<std::string> RaiseHero() {
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) {
        const HeroSheet hero(index);
        if (!hero.IsAffordable()) continue;
        const std::string& name = HerosMessage::Instance().GetHeroMessage(hero.card.type).name;
        if (!hero.IsOwned()) return Localized("Game", "LoseHeroNew", name);
        return Localized("Game", "LoseHero", name, hero.card.level + 1);
    }
    return std::nullopt;
}

// With what he has: a card for an empty cell; or else, with some merging, one more cell.
std::optional<std::string> Cell() {
    const DataManager::RoleCardMessage card = Data().RoleCardNow();
    if (Board().PlayerGridRemain(true) > 0 && Data().EnoughCoin(Data().GetRolePrice(card.type, card.level), false)) {
        return Localized("Game", "LoseRecruit", NameOf(card.type));
    }
    // The row that the fewest levels of merging would satisfy.
    std::optional<MatrixDate> nearest;
    int fewest = RolesConfig::Instance().MaxLevel();
    for (const MatrixDate& row : Data().unlockGridCondition) {
        if (!CanRecruit(row.type)) continue;
        const int missing = row.level - Data().GetRoleUnlockLevel(row.type);
        if (missing > 0 && missing < fewest) {
            fewest = missing;
            nearest = row;
        }
    }
    if (!nearest) return std::nullopt;
    return Localized("Game", "LoseCell", NameOf(nearest->type), nearest->level);
}

// What beats the enemy that held, if he can recruit it.
std::optional<std::string> Counter(RoleType victor) {
    if (!CanRecruit(victor)) return std::nullopt;
    for (int kind = 0; kind < RolesConfig::Instance().TypeNum(); ++kind) {
        const auto answer = static_cast<RoleType>(kind);
        float rate = 0;
        const std::vector<RoleType> victims = RolesConfig::Instance().GetRestrain(answer, rate);
        if (CanRecruit(answer) && std::ranges::count(victims, victor) > 0) {
            return Localized("Game", "LoseCounter", NameOf(answer), NameOf(victor));
        }
    }
    return std::nullopt;
}

}  // namespace

// What costs nothing comes first, then what he can pay for now, then what takes more building.
std::string DefeatAdvice(RoleType victor) {
    for (const auto& advice : {Merge(), FrontRow(), RaiseHero(), Cell(), Counter(victor)}) {
        if (advice) return *advice;
    }
    return Localized("Game", "LoseKeepBuilding");
}

}  // namespace tarvek
