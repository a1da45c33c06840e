#include "battle/HpLink.h"

#include "battle/Soldier.h"
#include "data/DataManager.h"
#include "data/HerosMessage.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TweenComponents.h"

namespace tarvek {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kNoticeableChange = 0.001f;

constexpr float kHeroHeight = 4;
constexpr float kSoldierHeight = 2;
constexpr float kSoldierScale = 0.5f;

constexpr int kStarsInRow = 5;
const Vec2 kStarSpacing{75, -65};

void Replay(TweenComponent& tween) {
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

void HpLink::Describe(Fields& fields) {
    fields("playerColor", playerColor);
    fields("enemyColor", enemyColor);
    fields("playerLossColor", playerLossColor);
    fields("enemyLossColor", enemyLossColor);
    fields("healColor", healColor);
}

void HpLink::OnCreate() {
    hpProgress = GetNode().FindInChildren<ProgressBar>();
    alphaPanel = GetNode().FindInChildren<Panel>();
    alphaPanel->SetAlpha(0);
    hpDamageNode = GetNode().Get("Node/HpDamage");
}

void HpLink::SetLinkRole(Soldier& role) {
    linkRole = role;
    GetNode().SetLocalScale(role.HeroFlag() ? 1 : kSoldierScale);
    GetNode().SetLocalPosition(kUp * (role.HeroFlag() ? kHeroHeight : kSoldierHeight));
    lastProgress = 1;
    UpdateMessage();
}

void HpLink::UpdateMessage() {
    // Also after a merge, or the first wound would be counted from the old level's hit points.
    lastHp = linkRole->hpMax;
    hpProgress->foreground->color = linkRole->roleTeam == TeamEnum::Player ? playerColor : enemyColor;

    Node* heroNode = GetNode().Find("Node/Hero");
    if (!heroNode) return;
    if (!linkRole->HeroFlag()) return heroNode->Destroy();
    heroNode->Get<Label>("Name").SetText(HerosMessage::Instance().GetHeroMessage(linkRole->roleType).name);
    ShowStars(*heroNode);
}

void HpLink::ShowStars(Node& heroNode) const {
    Node& holder = heroNode.Get("Level");
    holder.DestroyChildren();
    const int level = linkRole->roleLevel;
    for (int i = 0; i < level; ++i) {
        const int row = i / kStarsInRow;
        const int inRow = std::min(level - row * kStarsInRow, kStarsInRow);
        const Vec2 place{static_cast<float>(i % kStarsInRow) - static_cast<float>(inRow - 1) * 0.5f, row};
        Node& star = Instantiate(heroNode.Get("Star"), &holder);
        star.SetActive(true);
        star.SetLocalPosition({place * kStarSpacing, 0});
    }
}

void HpLink::OnUpdate() {
    const float seconds = Time::Delta();
    timeCount += seconds;
    if (timeCount >= updateGap) {
        timeCount = 0;
        const Soldier& role = *linkRole;
        if (!role.IsWaiting()) SetHp(role.HpShare(), role.hp);
    }
    if (showTimeCount > 0) showTimeCount -= seconds;
    if (showDamageTimeCount > 0) showDamageTimeCount -= seconds;

    if (fill.Advance(seconds)) hpProgress->SetValue(fill.Value());
    if (alpha.Advance(seconds)) alphaPanel->SetAlpha(alpha.Value());
}

void HpLink::SetHp(float progress, int hp) {
    fill.Start(progress, updateGap, Ease::InOutBack);
    const bool changed = std::abs(lastProgress - progress) >= kNoticeableChange;
    UpdateVisibility(changed);
    if (DataManager::Instance()->hpDamageDisplay) UpdateNumber(changed, hp);
    lastProgress = progress;
}

void HpLink::UpdateVisibility(bool changed) {
    const bool hero = linkRole->HeroFlag();
    if (hero ? linkRole->IsFighting() : changed) {
        if (alpha.Value() <= 0) alpha.Start(1, kFadeSeconds, Ease::OutQuad);
        if (!hero) showTimeCount = showTime;
    } else if (alpha.Value() >= 1 && showTimeCount <= 0) {
        alpha.Start(0, kFadeSeconds, Ease::OutQuad);
    }
}

// Changes that come while the number is up add into it, and make it pulse where it is.
void HpLink::UpdateNumber(bool changed, int hp) {
    Node& number = *hpDamageNode;
    if (changed && hp != 0) {
        number.SetActive(true);
        if (showDamageTimeCount <= 0) {
            Replay(number.Get<PositionTween>());
        } else {
            Replay(number.Get<ScaleTween>());
        }
        const int change = hp - lastHp;
        Label& label = number.Get<Label>();
        label.SetText(std::to_string(change));
        if (change > 0) {
            label.color = healColor;
        } else {
            label.color = linkRole->roleTeam == TeamEnum::Player ? playerLossColor : enemyLossColor;
        }
        showDamageTimeCount = showDamageTime;
    } else if (showDamageTimeCount <= 0) {
        number.SetActive(false);
        lastHp = hp;
    }
}

}  // namespace tarvek
