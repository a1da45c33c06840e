#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "tutorial/TutorialControl.h"
#include "ui/CardUI.h"
#include "ui/UIManager.h"

namespace tarvek {

void GameControl::BuyRole() {
    if (statu != GameStatu::Wait) return;
    // A card that waits to be placed has its cell already.
    if (matrixMaker->PlayerGridRemain(true) <= (buyRoleFlag ? 1 : 0)) return UIManager::ShowToast("Full_Grid");
    Log::Info("buyrole");

    // The price is the one on the button: placing the waiting card must not raise it.
    DataManager& data = *DataManager::Instance();
    const DataManager::RoleCardMessage offered = data.RoleCardNow();
    const std::int64_t price = data.GetRolePrice(offered.type, offered.level);
    EnterRole();

    UIManager& ui = *UIManager::Instance();
    if (data.EnoughCoin(price) && data.UseCoin(price)) {
        enterRoleCard = {offered.type, offered.level};
        enterRolePrice = price;
        buyRoleFlag = true;
        ui.cardControl->ShowCardWindow(offered.type, offered.level);
        data.RandomRoleCard();
    } else if (TutorialControl::Instance()->IsFinished()) {
        ui.cardControl->HideCardWindow();
        ui.AddMoney(MoneyType::Coin, price);
    }
}

void GameControl::EnterRole() {
    if (!buyRoleFlag) return;
    buyRoleFlag = false;
    UIManager::Instance()->cardControl->HideCardWindow();

    if (matrixMaker->AddGridRoles(TeamEnum::Player, enterRoleCard.type, enterRoleCard.level, true)) {
        DataManager::Instance()->BuyRole(enterRoleCard.type, enterRoleCard.level);
        EnterRoleEvent();
    } else {
        UIManager::ShowToast("EnterRoleFail", UIManager::kBriefToastSeconds);
        DataManager::Instance()->AddCoin(enterRolePrice);
    }
}

void GameControl::ReRollRole() {
    DataManager& data = *DataManager::Instance();
    const int price = data.ReRollCardNeedGem();
    if (!buyRoleFlag || !data.EnoughGem(price) || !data.UseGem(price)) return;

    const DataManager::RoleCardMessage card = data.RandomARoleCard();
    enterRoleCard = {card.type, card.level};
    UIManager::Instance()->cardControl->ShowCardAnimation(card.type, card.level);
}

}  // namespace tarvek
