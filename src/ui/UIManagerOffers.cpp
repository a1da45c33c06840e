/*
 * Runs the windows that offer a reward for a video, and the one that announces a reward.
 * SetUpOffers writes the fixed texts and binds the close buttons once; the methods that open an
 * offer bind its pay button anew each time, with the amounts of that offer. BindOffer links the
 * press, the video and the payment. The announcing window follows its own rule, kept in
 * rewardTipsCloseFlag: it cannot be closed before its countdown has ended.
 */
#include <memory>
#include <utility>

#include "ads/AdsControl.h"
#include "board/GameControl.h"
#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "engine/core/Strings.h"
#include "engine/widgets/TapArea.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// Named because RewardTipsDisplay compares with it too: an amount of this kind is in seconds.
constexpr std::string_view kSpeedUp = "CoinSpeedUp";

// `type` is also the key of the reward's name.
struct RewardKind {
    std::string_view type;
    const char* icon;
};

constexpr RewardKind kRewardKinds[] = {
    {"Coin", "coinicon"},          {"Gem", "gemicon"}, {"Chip", "chipicon"}, {"ShopToken", "shoptokenicon"},
    {kSpeedUp, "coinspeedupicon"},
};

// Shows only this kind's icon in the window, and answers the kind's name. An unknown kind has neither.
std::string ShowRewardKind(Node& window, std::string_view type) {
    std::string name;
    // Goes through the whole table even after a match, because the icon of the previous offer has
    // to be switched off. A window need not have all the icons; one it lacks is skipped.
    for (const RewardKind& kind : kRewardKinds) {
        if (Node* icon = window.Find(kind.icon)) icon->SetActive(kind.type == type);
        if (kind.type == type) name = Localized("Game", kind.type);
    }
    return name;
}

// Has a button ask for a video, and pay at the first one earned. A reward comes a moment after its video has closed,
// and in that moment the button can be pressed again.
void BindOffer(Node& window, std::string_view button, Owner owner, const std::string& videoName, Action pay) {
    // The flag is shared because each press hands out a copy of this action, and a flag held by
    // value would be copied along with it. If two presses lead to two earned videos, the first
    // payment sets the flag and the second finds it set.
    const Action payOnce = [pay = std::move(pay), paid = std::make_shared<bool>(false)] {
        if (!std::exchange(*paid, true)) pay();
    };
    // Captures by value: the name and the owner are parameters, gone long before the press.
    BindButton(window, button, owner, [=] { AdsControl::Instance()->WatchVideo(videoName, owner, payOnce); });
}

}  // namespace

void UIManager::SetUpOffers() {
    SetText(*addMoneyWindow, "Get_Button/Label", Localized("UI", "Get"));
    BindButton(*addMoneyWindow, "Close_Button", this, "加资源_关闭", [this] { FadeWindow(false, *addMoneyWindow); });

    SetText(*addGridWindow, "BackGround/Title", Localized("UI", "AddGrid_Title"));
    SetText(*addGridWindow, "tips", Localized("UI", "AddGrid_Tips"));
    SetText(*addGridWindow, "Get_Button/Label", Localized("UI", "Get"));
    BindButton(*addGridWindow, "Close_Button", this, "加格子_关闭", [this] { FadeWindow(false, *addGridWindow); });

    SetText(*offlineRewardWindow, "BackGround/Title", Localized("UI", "Offline_Title"));
    SetText(*offlineRewardWindow, "tips", Localized("UI", "Offline_Tips"));
    // The node names mislead here: Get_Button turns the reward down, and GetDouble_Button takes
    // it. SetOfflineReward binds them that way.
    SetText(*offlineRewardWindow, "Get_Button/Label", Localized("UI", "GiveUp"));
    SetText(*offlineRewardWindow, "GetDouble_Button/Label", Localized("UI", "Get"));

    // Goes through RewardTipsDisplay and not straight to FadeWindow, so that a press during the
    // countdown is ignored. The type and amount are not read when closing.
    BindButton(*rewardTipsWindow, "Close_Button", this, [this] { RewardTipsDisplay(false, "", 0); });
}

// Opens the offer; the money is added only in the callback, after the video.
void UIManager::AddMoney(MoneyType type, std::int64_t num) {
    FadeWindow(true, *addMoneyWindow);
    const std::string name = ShowRewardKind(*addMoneyWindow, NameOf(type));
    SetText(*addMoneyWindow, "num", ToUINumString(num, 1));
    SetText(*addMoneyWindow, "BackGround/Title", ReplaceAll(Localized("UIMain", "AddMoneyTitle"), "$", name));
    BindOffer(*addMoneyWindow, "Get_Button", this, "领取" + name, [this, type, num] {
        // A kind that has no block on the main screen is not added, though the window still
        // closes.
        if (MoneyBlock(type)) DataManager::Instance()->AddMoney(type, num);
        FadeWindow(false, *addMoneyWindow);
    });
    RecordClick("加资源_界面打开_" + name);
}

void UIManager::AddGridOpen() {
    FadeWindow(true, *addGridWindow);
    // A new binding at each opening brings a new paid flag, so the button pays once for each time
    // the window is opened.
    BindOffer(*addGridWindow, "Get_Button", this, "领取格子", [this] {
        FadeWindow(false, *addGridWindow);
        DataManager::Instance()->AddGridNumImmediate();
    });
    RecordClick("加格子_界面打开");
}

void UIManager::SetOfflineReward(std::int64_t rewardNum, std::int64_t awaySeconds) {
    SetText(*offlineRewardWindow, "num", "+" + ToUINumString(rewardNum, 1));
    FadeWindow(true, *offlineRewardWindow);
    // Time away that came while this offer was up is offered next.
    BindButton(*offlineRewardWindow, "Get_Button", this, "离线奖励_普通领取", [this, awaySeconds] {
        FadeWindow(false, *offlineRewardWindow);
        // Settles the same seconds that the offer was made for, not the time passed since.
        GameControl::Instance()->GiveUpOfflineReward(awaySeconds);
        GameControl::Instance()->OfferOffline();
    });
    BindOffer(*offlineRewardWindow, "GetDouble_Button", this, "离线奖励", [this, rewardNum, awaySeconds] {
        // If the reward is not granted, the window stays open, nothing is recorded and no further
        // offer is made.
        if (!GameControl::Instance()->GetOfflineReward(rewardNum, awaySeconds)) return;
        FadeWindow(false, *offlineRewardWindow);
        // BindOffer records no click, so this counts rewards taken and not presses.
        RecordClick("离线奖励_多倍领取");
        // Comes after the fade-out, since the next offer opens this same window and would
        // otherwise be faded out again.
        GameControl::Instance()->OfferOffline();
    });
}

void UIManager::RewardTipsDisplay(bool isShow, const std::string& type, std::int64_t num) {
    if (!isShow) {
        // Still counting down: the window and the feed both stay.
        if (!rewardTipsCloseFlag) return;
        FadeWindow(false, *rewardTipsWindow);
        AdsControl::Instance()->HideFeed();
        return;
    }

    FadeWindow(true, *rewardTipsWindow);
    rewardTipsWindow->Get<PressAnimation>("Close_Button").SetEnabled(false);
    SetRewardTipsClosable(false);
    // Runs from the delay down to 0 in as many seconds, so the value is the seconds left; 2.3
    // shows as 3.
    TweenValue(this, rewardTipsDelayCloseTime, 0, rewardTipsDelayCloseTime, [this](float left) {
        // The last second stays up until the countdown gives way to the close mark.
        if (left > 0) SetText(*rewardTipsWindow, "Close_Button/CountDown/num", std::to_string(CeilToInt(left)));
    }).OnComplete([this] { SetRewardTipsClosable(true); });

    SetText(*rewardTipsWindow, "BackGround/Title",
            Localized("UI", "Reward_Tips", ShowRewardKind(*rewardTipsWindow, type)));
    // A speed-up is shown in whole minutes: 600 seconds give 10, and 90 give 1.
    SetText(*rewardTipsWindow, "num",
            type == kSpeedUp ? ToUINumString(num / 60, 1) + Localized("Game", "Min") : ToUINumString(num, 1));
    AdsControl::Instance()->ShowFeed();
}

// The flag and the two marks change together, so the close mark shows exactly when a press would
// close the window.
void UIManager::SetRewardTipsClosable(bool closable) {
    rewardTipsCloseFlag = closable;
    rewardTipsWindow->Get("Close_Button/ClosePic").SetActive(closable);
    rewardTipsWindow->Get("Close_Button/CountDown").SetActive(!closable);
}

}  // namespace tarvek
