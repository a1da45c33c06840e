/*
 * Builds a column of buttons under `window` at start and ties each to an operation by its index.
 * OnStart binds the button that fades the window in or out, then makes one copy of the template
 * per caption and keeps it in TestButton. Most taps go straight to a manager; the merge and level
 * ones pass through this component, because they also work on `matrixMaker`.
 */
#include "devscenes/UITest.h"

#include "ads/AdsControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr float kButtonStep = 100;
// The index of the SwitchAutoMerge entry in `actions`. The two must change together, or the On/Off
// caption lands on another button.
constexpr std::size_t kAutoMergeButton = 3;

constexpr std::int64_t kCoinGift = 10'000'000'000;
constexpr std::int64_t kGemGift = 1000;
constexpr std::int64_t kChipGift = 1000;
constexpr float kVideoToastSeconds = 5;

void ReportVideo() {
    UIManager::Toast("视频播放完毕", kVideoToastSeconds);
}

}  // namespace

void UITest::Describe(Fields& fields) {
    fields("buttonTemplate", buttonTemplate);
    fields("buttonLabel", buttonLabel);
    fields("window", window);
    fields("opencloseBtn", opencloseBtn);
    fields("matrixMaker", matrixMaker);
}

void UITest::OnStart() {
    BindButton(*opencloseBtn, "", this, [this] {
        isOpen = !isOpen;
        FadeWindow(isOpen, *window);
    });

    // The order has to match the captions in `buttonLabel`: caption 0 gives coins, caption 5 goes
    // a level up.
    const Action actions[] = {
        [] { DataManager::Instance()->AddCoin(kCoinGift, true); },
        [] { DataManager::Instance()->AddGem(kGemGift, true); },
        [] { DataManager::Instance()->AddChip(kChipGift, true); },
        [this] { SwitchAutoMerge(); },
        [] { GameControl::Instance()->RestartScene(false, 0); },
        [this] { ChangeLevel(true); },
        [this] { ChangeLevel(false); },
        [this] { AdsControl::Instance()->WatchVideo("test", this, &ReportVideo); },
        [] { AdsControl::Instance()->ShowInterstitial(1); },
        [] { AdsControl::Instance()->ShowPage(1); },
        [] { AdsControl::Instance()->ShowBanner(); },
        [] { AdsControl::Instance()->HideBanner(); },
        [] { AdsControl::Instance()->ShowFeed(); },
        [] { AdsControl::Instance()->HideFeed(); },
    };
    for (std::size_t i = 0; i < buttonLabel.size(); ++i) {
        Node& button = Instantiate(*buttonTemplate, window.Get());
        button.SetActive(true);
        // Button 0 sits at the window's origin and button 3 at y = -300.
        button.SetLocalPosition({0, -kButtonStep * static_cast<float>(i), 0});
        SetText(button, "Label", buttonLabel[i]);
        // A caption past the last action still gets a button, but a tap on it does nothing.
        if (i < std::size(actions)) BindButton(button, "", this, actions[i]);
        TestButton.emplace_back(button);
    }
}

void UITest::SwitchAutoMerge() {
    matrixMaker->autoMergeFlag = !matrixMaker->autoMergeFlag;
    // A merge that is under way notices the switch by itself.
    if (!matrixMaker->autoMergeUpdateFlag) matrixMaker->InitAutoMerge();
    SetText(*TestButton[kAutoMergeButton], "Label", matrixMaker->autoMergeFlag ? "自动合并:On" : "自动合并:Off");
}

void UITest::ChangeLevel(bool up) {
    if (up) {
        DataManager::Instance()->SceneLevelUp();
    } else {
        DataManager::Instance()->SceneLevelDown();
    }
    // Only after the level has changed, so that the matrix and the message are refreshed with the
    // new level in place.
    matrixMaker->InitEnemyMatrix();
    GameControl::Instance()->UpdateLevelMessage();
}

}  // namespace tarvek
