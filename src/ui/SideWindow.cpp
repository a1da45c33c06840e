/*
 * Gives the menu's windows their common behaviour. Set-up writes the title and ties the menu
 * button to opening and the close button to closing; both go through virtual methods, so a derived
 * window adds its own steps by overriding them. Opening and closing also switch the feed advert.
 */
#include "ui/SideWindow.h"

#include "ads/AdsControl.h"
#include "ads/EventRecord.h"
#include "board/GameControl.h"
#include "data/DataManager.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {

void SideWindow::Describe(Fields& fields) {
    fields("window", window);
    fields("menuOpenButton", menuOpenButton);
    fields("pageChance", pageChance);
}

void SideWindow::SetUpWindow(const std::string& title, const std::string& analyticsName) {
    SetText(*menuOpenButton, "Label", title);
    SetText(*window, "BackGround/Title", title);
    // The name is captured by value, because the handler runs long after the reference passed in
    // here may have ended.
    BindButton(*menuOpenButton, "", this, [this, analyticsName] {
        WindowDisplay(true);
        EventRecord::Instance()->EventRecordTD("WindowOpen", analyticsName);
    });
    BindButton(*window, "Close_Button", this, analyticsName + "_关闭", [this] { Close(); });
}

void SideWindow::WindowDisplay(bool isShow) {
    FadeWindow(isShow, *window);
    if (isShow) {
        // A window with a chance of zero skips the full-page advert but still shows the feed.
        if (pageChance > 0) AdsControl::Instance()->ShowPage(pageChance);
        AdsControl::Instance()->ShowFeed();
    } else {
        AdsControl::Instance()->HideFeed();
    }
}

void SideWindow::ShowNotice(bool isShow) {
    menuOpenButton->Get("notice").SetActive(isShow);
}

void SideWindow::GrantMoney(MoneyType type, std::int64_t amount) {
    DataManager::Instance()->AddMoney(type, amount);
    UIManager::Instance()->RewardTipsDisplay(true, NameOf(type), amount);
}

void SideWindow::GrantSpeedUp(std::int64_t seconds) {
    GameControl::Instance()->CoinEarnSpeedUp("add", seconds);
    UIManager::Instance()->RewardTipsDisplay(true, "CoinSpeedUp", seconds);
}

}  // namespace tarvek
