/*
 * Holds the current UIManager and the basic means by which windows speak to the player: fades,
 * messages, short number texts and the start mask. OnCreate registers the instance, clears the
 * board gate and then sets up the screens. The static helpers use run-local state or look up their
 * nodes by path, so they work without an instance. Showing and hiding mostly comes down to fading
 * a panel's alpha.
 */
#include "ui/UIManager.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "data/LanguageConfig.h"
#include "engine/core/Fields.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "ui/CardUI.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// The entry at index n stands for 1000 to the power n. The largest 64-bit amount, about 9.2 ×
// 10^18, ends at index 6, so the lookup in ToUINumString stays inside the table.
constexpr std::array uiChar{"", "K", "M", "B", "T", "Q", "Qt", "S", "St", "O", "Ot"};
constexpr int kSuffixStep = 1000;

constexpr float kStartMaskFadeSeconds = 1;
// The time a message is given to fade out before it is removed.
constexpr float kToastLingerSeconds = 1;
const Vec3 kToastPosition{0, -50, 0};

// Kept in run-local state and not in the manager, so that the static gameClickFlag can read it
// without an instance.
struct BoardGate {
    bool pressed = false;
};

}  // namespace

Ref<UIManager> UIManager::Instance() {
    return RunLocal<Ref<UIManager>>();
}

void UIManager::Describe(Fields& fields) {
    fields("cardControl", cardControl);
    fields("StartMask", StartMask);
    fields("SkillMask", SkillMask);
    fields("gameClick", gameClick);
    fields("menuButtonWindow", menuButtonWindow);
    fields("buyRoleButton", buyRoleButton);
    fields("buyRoleButtonFront", buyRoleButtonFront);
    fields("startGameButton", startGameButton);
    fields("coinEarnSpeedUpButton", coinEarnSpeedUpButton);
    fields("callHelperUpButton", callHelperUpButton);
    fields("arenaButton", arenaButton);
    fields("messageWindow", messageWindow);
    fields("sceneLevelWindow", sceneLevelWindow);
    fields("powerTipsWindow", powerTipsWindow);
    fields("moneyMessageWindow", moneyMessageWindow);
    fields("addMoneyWindow", addMoneyWindow);
    fields("addGemNum", addGemNum);
    fields("addChipNum", addChipNum);
    fields("addShopTokenNum", addShopTokenNum);
    fields("addGridWindow", addGridWindow);
    fields("offlineRewardWindow", offlineRewardWindow);
    fields("rewardTipsWindow", rewardTipsWindow);
    fields("rewardTipsDelayCloseTime", rewardTipsDelayCloseTime);
    fields("gameEndWindow", gameEndWindow);
    fields("gameTipsWindow", gameTipsWindow);
    fields("sceneTipsWindow", sceneTipsWindow);
    fields("heroSkillWindow", heroSkillWindow);
}

void UIManager::OnCreate() {
    // Registered before the set-up steps, so that whatever they call can already find the manager.
    RunLocal<Ref<UIManager>>() = this;

    // A press that was held across the scene load has no release to end it.
    RunLocal<BoardGate>().pressed = false;
    gameClick->Get<TapArea>().onPress.Set(this, [](bool pressed) { RunLocal<BoardGate>().pressed = pressed; });

    SetUpMainScreen();
    SetUpOffers();
    SetUpBattleWindows();

    StartMask->GetNode().Get("Pic/Logo").SetActive(false);
    StartMask->GetNode().Get("Pic/Logo_Eng").SetActive(true);
    // The mask stays opaque until StartMaskDisplay(false) is called.
    StartMaskDisplay(true);
}

void UIManager::WindowDisplay(bool isShow, Translucent& panel) {
    WindowDisplay(isShow, kFadeSeconds, panel);
}

void UIManager::WindowDisplay(bool isShow, float duration, Translucent& panel) {
    // Some callers close a window every frame; begun afresh each time, the fade would never reach its end.
    if (!isShow && panel.IsFadingOut()) return;
    // The guard above covers hiding alone, so a window can be opened again in the middle of its
    // fade-out.
    panel.FadeTo(isShow ? 1 : 0, duration);
}

void UIManager::WindowDisplay(bool isShow, std::initializer_list<Ref<Translucent>> panels) {
    WindowDisplay(isShow, kFadeSeconds, panels);
}

void UIManager::WindowDisplay(bool isShow, float duration, std::initializer_list<Ref<Translucent>> panels) {
    for (const Ref<Translucent>& panel : panels) {
        // The panels first take the alpha of the first one: if that stands at 0.4, all start from
        // 0.4 and stay in step. An empty list never enters the loop, so its missing first element
        // is not read.
        panel->SetAlpha((*panels.begin())->Alpha());
        panel->FadeTo(isShow ? 1 : 0, duration);
    }
}

void UIManager::Toast(const std::string& message, float duration) {
    Node& toastWindow = Scene::Get("UI Root/Toast/window");
    Node& toast = Instantiate(toastWindow, toastWindow.Parent());
    toast.SetLocalPosition(kToastPosition);
    // The delay and the text are set before the copy is switched on and faded in.
    toast.Get<AlphaTween>().delay = duration;
    SetText(toast, "Label", message);
    toast.SetActive(true);
    FadeWindow(true, toast);
    // A message of 1.5 seconds is removed after 2.5.
    toast.DestroyAfter(duration + kToastLingerSeconds);
}

void UIManager::ShowToast(std::string_view key, float duration) {
    Toast(Localized("Toast", key), duration);
}

void UIManager::ToastButtonWindow(const std::string& message) {
    // Unlike a toast this is one shared box, so a second message replaces the text of the first.
    const Ref<Node> box = Scene::Get("UI Root/Toast/buttonwindow");
    SetText(*box, "Label", message);
    SetText(*box, "Confirm_Button/Label", Localized("UI", "Confirm"));
    BindButton(*box, "Confirm_Button", box, [box] { FadeWindow(false, *box); });
    box->SetActive(true);
    FadeWindow(true, *box);
}

std::string UIManager::ToUINumString(std::int64_t num, int formatNum) {
    // Negative amounts take this way out too and are written in full.
    if (num < kSuffixStep) return std::to_string(num);

    auto figure = static_cast<float>(num);
    std::size_t suffix = 0;
    // 2,500,000 is divided twice, to 2.5 at index 2, and with one decimal reads "2.5M".
    for (; figure >= kSuffixStep; ++suffix) figure /= kSuffixStep;

    // Formatting alone would round a half to the even digit, and show 2,500 as "2K".
    const auto unit = static_cast<float>(std::pow(10, formatNum));
    // 1,250 with one decimal becomes 1.25, then 12.5, is rounded to 13 and reads "1.3K".
    return fmt::format("{:.{}f}{}", std::round(figure * unit) / unit, formatNum, uiChar[suffix]);
}

bool UIManager::gameClickFlag() {
    return RunLocal<BoardGate>().pressed;
}

void UIManager::StartMaskDisplay(bool isShow) {
    // Set in both cases, so that the fade-out starts from full cover whatever the alpha was
    // before.
    StartMask->SetAlpha(1);
    if (!isShow) StartMask->FadeTo(0, kStartMaskFadeSeconds);
}

void UIManager::MenuButtonDisplay(bool isShow) {
    FadeWindow(isShow, *menuButtonWindow);
    // The start button is switched at once, while the menu around it fades.
    startGameButton->SetActive(isShow);
}

void UIManager::MessageWindowDisplay(bool isShow) {
    FadeWindow(isShow, *messageWindow);
}

void UIManager::MoneyMessageWindowDisplay(bool isShow) {
    FadeWindow(isShow, *moneyMessageWindow);
}

void UIManager::MoneyMessageDisplay(MoneyType type, bool isShow) {
    if (Node* block = MoneyBlock(type)) FadeWindow(isShow, *block);
}

Node* UIManager::MoneyBlock(MoneyType type) const {
    // The currency's name is also the name of its node in the money panel. An empty name means no
    // block, and MoneyMessageDisplay then does nothing.
    const std::string_view name = NameOf(type);
    return name.empty() ? nullptr : &moneyMessageWindow->Get(name);
}

}  // namespace tarvek
