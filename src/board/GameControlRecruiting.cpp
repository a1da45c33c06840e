/*
 * Sells soldier cards and puts them on the board. BuyRole takes the coins and leaves the card
 * pending, and EnterRole later places it or refunds it; ReRollRole may change it in between for
 * gems. buyRoleFlag, enterRoleCard and enterRolePrice describe the pending card together, and
 * SavePendingCard must follow a change to them, since PlaceSavedCard rebuilds all three at the
 * next start.
 */
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/RolesConfig.h"
#include "tutorial/TutorialControl.h"
#include "ui/CardUI.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

constexpr std::string_view kSavedCard = "EnterRoleCard";

}  // namespace

void GameControl::PendingCard::Describe(Fields& fields) {
    fields("type", type);
    fields("level", level);
    fields("price", price);
}

void GameControl::BuyRole() {
    if (statu != GameStatu::Wait) return;
    // A card that waits to be placed has its cell already.
    if (matrixMaker->PlayerGridRemain(true) <= (buyRoleFlag ? 1 : 0)) return UIManager::ShowToast("Full_Grid");
    Log::Info("buyrole");

    // The price is the one on the button: placing the waiting card must not raise it.
    DataManager& data = *DataManager::Instance();
    // Copied before EnterRole and RandomRoleCard, so that what is charged, saved and shown is the
    // same card.
    const DataManager::RoleCardMessage offered = data.RoleCardNow();
    const std::int64_t price = data.GetRolePrice(offered.type, offered.level);
    // A card still waiting is placed first, as there is room for only one pending card.
    EnterRole();

    UIManager& ui = *UIManager::Instance();
    const DataSave::Batch batch;
    if (data.EnoughCoin(price) && data.UseCoin(price)) {
        enterRoleCard = {offered.type, offered.level, price};
        enterRolePrice = price;
        buyRoleFlag = true;
        SavePendingCard();
        ui.cardControl->ShowCardWindow(offered.type, offered.level);
        // The next offer is drawn only after payment.
        data.RandomRoleCard();
    } else if (TutorialControl::Instance()->IsFinished()) {
        ui.cardControl->HideCardWindow();
        ui.AddMoney(MoneyType::Coin, price);
    }
}

void GameControl::EnterRole() {
    if (!buyRoleFlag) return;
    // Cleared before saving, so that SavePendingCard writes an empty card, and a repeated call
    // returns at once without placing or refunding twice.
    buyRoleFlag = false;
    UIManager::Instance()->cardControl->HideCardWindow();

    // The card leaves the save with the placement or the refund that takes its place.
    const DataSave::Batch batch;
    SavePendingCard();
    if (matrixMaker->AddGridRoles(TeamEnum::Player, enterRoleCard.type, enterRoleCard.level, true)) {
        DataManager::Instance()->BuyRole(enterRoleCard.type, enterRoleCard.level);
        EnterRoleEvent();
    } else {
        UIManager::ShowToast("EnterRoleFail", UIManager::kBriefToastSeconds);
        // Gives back what was paid, whatever the card costs by now.
        DataManager::Instance()->AddCoin(enterRolePrice);
    }
}

void GameControl::ReRollRole() {
    DataManager& data = *DataManager::Instance();
    const int price = data.ReRollCardNeedGem();
    const DataSave::Batch batch;
    // The order matters: without a pending card, or with too few gems, UseGem is not reached.
    if (!buyRoleFlag || !data.EnoughGem(price) || !data.UseGem(price)) return;

    const DataManager::RoleCardMessage card = data.RandomARoleCard();
    // The new card keeps the coin price of the first, so a later refund returns the coins really
    // spent.
    enterRoleCard = {card.type, card.level, enterRolePrice};
    SavePendingCard();
    UIManager::Instance()->cardControl->ShowCardAnimation(card.type, card.level);
}

void GameControl::SavePendingCard() const {
    DataSave::SetDataCloud(kSavedCard, buyRoleFlag ? enterRoleCard : PendingCard{});
}

void GameControl::PlaceSavedCard() {
    PendingCard saved;
    DataSave::Load(kSavedCard, saved, [](PendingCard& card, const PendingCard& none) {
        const bool usable = RolesConfig::Instance().IsSoldierType(card.type) && card.level >= 1 &&
                            card.level <= RolesConfig::Instance().MaxLevel() && card.price >= 0;
        // A kind, level or price out of range turns into an empty card, which the check below
        // passes over.
        if (!usable) card = none;
    });
    if (saved.type == RoleType::None) return;

    enterRoleCard = saved;
    enterRolePrice = saved.price;
    buyRoleFlag = true;
    // Takes the usual path, so a board without room refunds the saved price.
    EnterRole();
}

}  // namespace tarvek
