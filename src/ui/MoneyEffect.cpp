/*
 * Runs a money burst as a timed state. A launch raises a flag and zeroes a clock; the frame update
 * advances that clock, fades the panel out shortly before the end, then clears the sums and
 * labels. A launch that comes in between restarts the clock and adds to the same sums. The icons
 * are separate copies with their own tweens and removal time, so a reset does not touch them.
 */
#include "ui/MoneyEffect.h"

#include <algorithm>

#include "data/MyTools.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

// EffectLuanch casts a MoneyType straight to an index, so these must agree with the enum's values
// and with the order of the arrays.
constexpr std::size_t kCoins = 0;
constexpr std::size_t kGems = 1;

constexpr int kCoinIcons = 30;
constexpr int kGemsPerIcon = 3;
constexpr int kFewestIcons = 10;
constexpr int kMostIcons = 50;

// From the end of an amount to the middle of its icon.
constexpr float kIconGap = 45;
constexpr float kTwoLinesY[] = {50, -50};

}  // namespace

void MoneyEffect::Describe(Fields& fields) {
    fields("window", window);
    fields("objParent", objParent);
    fields("iconTemplate", iconTemplate);
    fields("moneyLabel", moneyLabel);
    fields("effectTime", effectTime);
    fields("giveMoneyTime", giveMoneyTime);
    fields("iconRadiuLength", iconRadiuLength);
}

void MoneyEffect::OnCreate() {
    targetPoint = {Scene::Get("UI Root/Message/Coin/moneypoint"), Scene::Get("UI Root/Message/Jade/moneypoint")};
    Reset();
}

void MoneyEffect::Reset() {
    effectFlag = false;
    effectTimeCount = 0;
    moneyNum = {};
    for (const Ref<Node>& label : moneyLabel) {
        label->SetActive(false);
        label->SetLocalPosition({-kIconGap, 0, 0});
    }
}

void MoneyEffect::OnUpdate() {
    if (!effectFlag) return;
    effectTimeCount += Time::Delta();
    // The fade comes first, since one long frame can pass both moments.
    if (windowDisplayFlag && effectTimeCount >= effectTime - UIManager::kFadeSeconds) {
        FadeWindow(false, *window);
        // Cleared so that the fade starts once. A launch after this point finds the window marked
        // as closed and fades it in again.
        windowDisplayFlag = false;
    }
    if (effectTimeCount >= effectTime) Reset();
}

void MoneyEffect::EffectLuanch(MoneyType type, std::int64_t num, Action addMoneyEvent) {
    if (num == 0) return;
    // Scheduled before the kind is checked, so that money without a show still gets its callback.
    // An amount of zero has already returned and gets none.
    if (addMoneyEvent) MyTools::DelayDoSomething(this, giveMoneyTime, std::move(addMoneyEvent));
    const auto kind = static_cast<std::size_t>(type);
    if (kind >= kKindCount) return;

    effectTimeCount = 0;
    effectFlag = true;
    if (!windowDisplayFlag) FadeWindow(true, *window);
    windowDisplayFlag = true;

    moneyNum[kind] = SaturatingAdd(moneyNum[kind], num);
    ShowAmounts();

    // Coins take a fixed count, gems one icon for three within limits: 90 gems give 30 icons, 12
    // are raised to 10, and 300 are held to 50.
    const int icons = kind == kCoins
                          ? kCoinIcons
                          : static_cast<int>(std::clamp<std::int64_t>(num / kGemsPerIcon, kFewestIcons, kMostIcons));
    const float baseAngle = Random::Cosmetic().Value() * 360;
    for (int icon = 0; icon < icons; ++icon) {
        LaunchIcon(kind, baseAngle + 360.0f * static_cast<float>(icon) / static_cast<float>(icons));
    }
}

void MoneyEffect::ShowAmounts() {
    SetText(*moneyLabel[kCoins], "", UIManager::ToUINumString(moneyNum[kCoins], 2));
    SetText(*moneyLabel[kGems], "", std::to_string(moneyNum[kGems]));

    const bool twoLines = moneyNum[kCoins] > 0 && moneyNum[kGems] > 0;
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        Node& label = *moneyLabel[kind];
        label.SetActive(moneyNum[kind] > 0);
        label.Get("icon").SetLocalPosition({label.Get<Label>().Width() * 0.5f + kIconGap, 0, 0});
        // A single amount stays on the middle line, where Reset put it.
        if (twoLines) MoveLocalTo(label, Axis::Y, kTwoLinesY[kind], 0.3f).SetEase(Ease::InOutSine);
    }
}

// Out to the ring, a bob, and away to the counter.
void MoneyEffect::LaunchIcon(std::size_t kind, float degrees) {
    Node& icon = Instantiate(*iconTemplate[kind], objParent.Get());
    icon.SetActive(true);
    icon.SetLocalPosition(Vec3{0});
    icon.SetLocalScale(0.7f);

    RandomGenerator& random = Random::Cosmetic();
    const float angle = (degrees + random.Range(-10.0f, 10.0f)) * kDegToRad;
    const float delay = random.Range(0.0f, 0.3f);
    const float radius = iconRadiuLength + random.Range(-20.0f, 20.0f);

    // Counted from the icon's own delay, the ring is reached at 0.5 s, the bob's two halves end at
    // 1.5 s, the flight ends at 2.3 s and the icon is removed at 2.5 s. Changing one time means
    // shifting those after it.
    MoveLocalTo(icon, Vec3{std::cos(angle), std::sin(angle), 0} * radius, 0.5f).SetEase(Ease::OutBack).SetDelay(delay);
    MoveLocalBy(icon, {0, 20, 0}, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopMode::Yoyo).SetDelay(delay + 0.5f);
    MoveTo(icon, targetPoint[kind]->Position(), 0.8f).SetEase(Ease::InBack).SetDelay(delay + 1.5f);
    ScaleTo(icon, Vec3{1}, 0.5f).SetEase(Ease::InBack).SetDelay(delay + 1.5f);
    icon.DestroyAfter(delay + 2.5f);
}

}  // namespace tarvek
