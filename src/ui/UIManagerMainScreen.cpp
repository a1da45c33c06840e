/*
 * Fills the main screen and keeps its numbers current. SetUpMainScreen writes the fixed texts,
 * lets BindMenu bind the buttons, and subscribes the Update methods to the data manager's events.
 * Init, subscribed in the same way, paints the balances once the data is complete; after that each
 * balance event repaints its own block through the same Update method. Presses go the other way,
 * to GameControl, straight or by way of a video from AdsControl.
 */
#include <fmt/core.h>

#include "ads/AdsControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "engine/core/Strings.h"
#include "ui/CardUI.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {

void UIManager::SetUpMainScreen() {
    SetText(*sceneLevelWindow, "RewardLabel", Localized("Game", "Caption", Localized("UIMain", "LevelRewardLable")));
    SetText(*powerTipsWindow, "PowerPlayer/Label", LocalizedVariant("UIMain", "Power", 0));
    SetText(*powerTipsWindow, "PowerEnemy/Label", LocalizedVariant("UIMain", "Power", 1));
    SetText(*startGameButton, "Label", Localized("UIMain", "StartFight"));
    SetText(*callHelperUpButton, "Label", Localized("UIMain", "CallHelper"));
    SetText(*arenaButton, "Label", Localized("UI", "Arena_Title"));
    // Zero seconds left gives the button its idle caption in place of a countdown.
    UpdateCoinEarnSpeedUpTime(0);
    BindMenu();

    DataManager& data = *DataManager::Instance();
    // Init reads the balances and the current card, so it waits for this event and is not called
    // from here.
    data.DataInitCompleteEvent.Add(this, &UIManager::Init);
    data.UpdateRoleCardNowEvent.Add(this, &UIManager::UpdateRoleButton);
    // Set replaces the handlers an event already has, so after this the coin and gem events each
    // have this one alone; Add joins those already there.
    data.UICoinUpdateEvent.Set(this, &UIManager::UpdateCoin);
    data.UIGemUpdateEvent.Set(this, &UIManager::UpdateGem);
    data.UIChipUpdateEvent.Add(this, &UIManager::UpdateChip);
    data.UIShopTokenUpdateEvent.Add(this, &UIManager::UpdateShopToken);
    data.UnlockHelperMatrixEvent.Add(this, [this](int owned) { callHelperUpButton->SetActive(owned > 0); });
}

void UIManager::BindMenu() {
    // The buy button exists twice, and both copies get the same caption, action and click record.
    for (const Ref<Node>& button : {buyRoleButton, buyRoleButtonFront}) {
        SetText(*button, "Label", Localized("UIMain", "BuyCard"));
        BindButton(*button, "", this, "购买卡牌", [this] { BuyRole(); });
    }
    BindButton(*startGameButton, "", this, "开战", [this] { StartGame(); });
    // Bound without a detail, so this press shows its toast and is not recorded as a click.
    BindButton(*arenaButton, "", this, [] { ShowToast("Arena_Tips"); });

    // The click is recorded as soon as the video has been asked for; the speed-up itself waits in
    // the callback until the video is earned.
    BindButton(*coinEarnSpeedUpButton, "", this, "加速收益", [this] {
        AdsControl::Instance()->WatchVideo("加速收益", this,
                                           [] { GameControl::Instance()->CoinEarnSpeedUp("video", 0); });
    });
    BindButton(*callHelperUpButton, "", this, "召唤援军", [this] {
        const Ref<MatrixMaker> board = GameControl::Instance()->matrixMaker;
        // Checked before the video, so that nobody watches one for a helper that is refused. The
        // callback keeps this board, so the helper goes to the one that passed the check.
        if (!board->CallHelperMatrixCheck()) return;
        AdsControl::Instance()->WatchVideo("召唤援军", this, [board] { board->CallHelperMatrix(true); });
    });

    // Type and amount are copied into the action, since these parameters are gone by the time of a
    // press. An amount is therefore the one held at binding, and a later change to its field needs
    // a new binding. The press opens the offer window and pays nothing yet.
    const auto bindAddButton = [this](MoneyType type, int amount, const char* detail) {
        BindButton(*MoneyBlock(type), "AddButton", this, detail, [this, type, amount] { AddMoney(type, amount); });
    };
    bindAddButton(MoneyType::Gem, addGemNum, "加资源_界面打开_宝石");
    bindAddButton(MoneyType::Chip, addChipNum, "加资源_界面打开_武将碎片");
    bindAddButton(MoneyType::ShopToken, addShopTokenNum, "加资源_界面打开_金币");
}

void UIManager::Init() {
    const DataManager& data = *DataManager::Instance();
    UpdateRoleButton();
    cardControl->InitCard();
    UpdateCoin(data.Coin(), data.AllRoleCoinEarn());
    UpdateGem(data.Gem());
    UpdateChip(data.Chip());
    UpdateShopToken(data.ShopToken());
}

void UIManager::UpdateRoleButton() {
    const DataManager& data = *DataManager::Instance();
    const DataManager::RoleCardMessage card = data.RoleCardNow();
    const std::string price = ToUINumString(data.GetRolePrice(card.type, card.level), 1);
    SetText(*buyRoleButton, "num", price);
    SetText(*buyRoleButtonFront, "num", price);
}

void UIManager::UpdateCoin(std::int64_t totalCoin, std::int64_t earnCoin) {
    Node& block = *MoneyBlock(MoneyType::Coin);
    SetText(block, "num", ToUINumString(totalCoin, 2));
    // The translation places the number by its "$"; a text without one shows no rate.
    SetText(block, "tips", ReplaceAll(Localized("UIMain", "CoinEarnLabel"), "$", ToUINumString(earnCoin, 1)));
}

void UIManager::UpdateGem(std::int64_t num) {
    SetText(*MoneyBlock(MoneyType::Gem), "num", std::to_string(num));
}

void UIManager::UpdateChip(std::int64_t num) {
    SetText(*MoneyBlock(MoneyType::Chip), "num", std::to_string(num));
}

void UIManager::UpdateShopToken(std::int64_t num) {
    SetText(*MoneyBlock(MoneyType::ShopToken), "num", std::to_string(num));
}

void UIManager::UpdateSceneLevel(int sceneLevel, std::int64_t reward, std::int64_t gemReward) {
    SetText(*sceneLevelWindow, "num", ReplaceAll(Localized("UIMain", "SceneLevel"), "$", std::to_string(sceneLevel)));
    SetText(*sceneLevelWindow, "rewardNum", ToUINumString(reward, 1));
    SetText(*sceneLevelWindow, "GemReward/rewardNum", ToUINumString(gemReward, 1));
    // The amount is written in any case, but its row is hidden at 0, so a level without gems shows
    // no empty reward.
    sceneLevelWindow->Get("GemReward").SetActive(gemReward > 0);
}

void UIManager::UpdatePower(int playerValue, int enemyValue) {
    SetText(*powerTipsWindow, "PowerPlayer/value", std::to_string(playerValue));
    SetText(*powerTipsWindow, "PowerEnemy/value", std::to_string(enemyValue));
}

// Rounds up, so that the countdown ends only when no time is left: 75.2 becomes 76 and shows 1:16,
// and 0.2 still shows 0:01. There is no hours part: 3600 shows 60:00. At 0 or below the caption
// returns.
void UIManager::UpdateCoinEarnSpeedUpTime(float leftTime) {
    const int seconds = CeilToInt(leftTime);
    SetText(*coinEarnSpeedUpButton, "Label",
            seconds > 0 ? fmt::format("{}:{:02}", seconds / 60, seconds % 60) : Localized("UIMain", "CoinEarnSpeedUp"));
}

void UIManager::BuyRole() {
    GameControl::Instance()->BuyRole();
}

void UIManager::ReRollRole() {
    GameControl::Instance()->ReRollRole();
}

void UIManager::EnterRole() {
    GameControl::Instance()->EnterRole();
}

}  // namespace tarvek
