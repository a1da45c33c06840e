/*
 * Carries out what the hero windows share: it listens to the data events, buys and upgrades
 * heroes, and moves them to and from the board. The events arrive at virtual methods, so a derived
 * window does its own drawing. The limit on heroes is worked out from the open cells and kept for
 * ControlButtonClick to check.
 */
#include "ui/HeroWindow.h"

#include <fmt/core.h>

#include "data/DataSave.h"
#include "data/LanguageConfig.h"
#include "data/SoundPlayer.h"
#include "ui/HeroSheet.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr int kCellsPerHero = 10;

}  // namespace

void HeroWindow::OnCreate() {
    heroNum = HerosConfig::Instance().TypeNum();

    SetUpWindow(Localized("UI", "Hero_Title"), "武将");
    SetLanguageLabel();

    DataManager& data = *DataManager::Instance();
    data.UIChipUpdateEvent.Add(this, &HeroWindow::UpdateChip);
    data.DataInitCompleteEvent.Add(this, &HeroWindow::Init);
    data.UnlockGridEvent.Add(this, &HeroWindow::UpdatePlayerGridOpenNum);
    data.UpdateHeroCard.Add(this, &HeroWindow::UpdateHeroCard);
}

void HeroWindow::SetLanguageLabel() {
    SetText(*window, "BackGround/Message/Tips1", Localized("UI", "Hero_BattleNum"));
    SetText(*window, "BackGround/Message/Tips2", Localized("UI", "Hero_BattleNumTips"));
}

void HeroWindow::Init() {
    UpdatePlayerGridOpenNum(DataManager::Instance()->GridOpenNumTotal());
}

void HeroWindow::UpdatePlayerGridOpenNum(int gridOpenNum) {
    // Rounds up, so a started group of ten cells already allows a hero: 10 cells give 1, 11 give
    // 2, none give 0.
    heroNumInGridMax = (gridOpenNum + kCellsPerHero - 1) / kCellsPerHero;
    UpdateHeroNumTips(DataManager::Instance()->GetHeroInGridNum(), heroNumInGridMax);
}

void HeroWindow::UpdateHeroNumTips(int now, int max) {
    SetText(*window, "BackGround/Message/HeroNum", fmt::format("({}/{})", now, max));
}

void HeroWindow::HeroCardWindowDisplay(bool isShow) {
    // Called by its qualified name, since this class's own WindowDisplay calls back here and would
    // never return.
    SideWindow::WindowDisplay(isShow);
    UIManager::Instance()->MoneyMessageDisplay(MoneyType::Chip, isShow);
}

// The sheet taken at the start decides the case; a locked or fully upgraded hero falls through
// with nothing done.
void HeroWindow::BuyButtonClick(int index) {
    DataManager& data = *DataManager::Instance();
    const HeroSheet hero(index);
    const HeroSheet::Cost& cost = hero.cost;

    // The price and the level are stored together.
    const DataSave::Batch purchase;
    if (hero.levelType == HeroLevelType::Upgradable) {
        // Both balances are checked before either is used, so a lack of coins does not cost the
        // chips.
        if (!data.EnoughChip(cost.chips) || !data.EnoughCoin(cost.amount)) return;
        data.UseChip(cost.chips);
        data.UseCoin(cost.amount);
        data.ChangeHeroLevel("add", hero.card.type, 1);
        SoundPlayer::Instance()->PlaySound(SoundType::UI, "unlock");
    } else if (hero.levelType == HeroLevelType::Available) {
        if (cost.free || (data.EnoughMoney(cost.money, cost.amount) && data.UseMoney(cost.money, cost.amount))) {
            data.ChangeHeroLevel("set", hero.card.type, 1);
        } else if (cost.money == MoneyType::Gem) {
            OnShortOfGems();
        }
    }
}

bool HeroWindow::ControlButtonClick(int cardIndex) {
    DataManager& data = *DataManager::Instance();
    // A copy from before the move: its inGrid still tells the old place, and the negation below
    // gives the new one.
    const DataManager::HeroCardMessage card = HeroSheet(cardIndex).card;

    bool moved = false;
    // Calling back is tried before the limit is looked at, so it also works when the board has its
    // full number of heroes.
    if (card.inGrid) {
        moved = data.ChangeHeroInGridEvent("Recycle", card.type, 0);
        if (!moved) UIManager::ShowToast("HeroBack_Fail");
    } else if (data.GetHeroInGridNum() >= heroNumInGridMax) {
        UIManager::ShowToast("HeroGrid_Fail_FullHero");
    } else {
        moved = data.ChangeHeroInGridEvent("Add", card.type, card.level);
        if (!moved) UIManager::ShowToast("HeroGrid_Fail_FullGrid");
    }

    if (moved) data.ChangeHeroInGrid(card.type, !card.inGrid);
    UpdateHeroNumTips(data.GetHeroInGridNum(), heroNumInGridMax);
    return moved;
}

void HeroWindow::RecordHeroClick(std::string_view action, int index) {
    RecordClick(fmt::format("武将_{}_{}", action, index));
}

void HeroWindow::LayOutButtons(std::initializer_list<std::pair<Node*, bool>> buttons, float gap) {
    // Hidden buttons are left out of the row before positions are given, so they leave no gap.
    std::vector<Node*> row;
    for (const auto& [button, isShow] : buttons) {
        button->SetActive(isShow);
        if (isShow) row.push_back(button);
    }
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->SetLocalPosition({CenteredOffset(i, row.size(), gap), 0, 0});
}

}  // namespace tarvek
