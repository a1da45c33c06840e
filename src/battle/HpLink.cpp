/*
 * Shows a unit's health as a bar and two floating numbers, from values polled every updateGap
 * seconds. OnUpdate hands the hit points to SetHp, which aims the bar, decides whether it is
 * visible and updates the numbers; glides and countdowns run on in the frames between.
 * UpdateNumber takes the unit's environment total out of the change and UpdateTickNumber shows
 * that total, each from its own baseline. Heroes' bars find one another through a list kept for
 * the run, to stack their plates. SetLinkRole must come before the first refresh, which reads the
 * unit without a check.
 */
#include "battle/HpLink.h"

#include "battle/Soldier.h"
#include "data/DataManager.h"
#include "data/HerosMessage.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TweenComponents.h"

namespace tarvek {
namespace {

constexpr float kFadeSeconds = 0.2f;
// A share of full health: for a unit with 5000 hit points, a change between two refreshes counts
// from 5 points on.
constexpr float kNoticeableChange = 0.001f;

constexpr float kHeroHeight = 4;
constexpr float kSoldierHeight = 2;
constexpr float kSoldierScale = 0.5f;

constexpr int kStarsInRow = 5;
const Vec2 kStarSpacing{75, -65};

// A hero's plate, its bar, name and stars, in the world: how high it is, and how much wider than high.
constexpr float kPlateHeight = 1.5f;
constexpr float kPlateAspect = 2.6f;
// A plate thus has four places, from 0 to 3.
constexpr int kMostLifts = 3;
constexpr float kLiftSeconds = 0.3f;

// The battlefield's number shows what it did over this many seconds at a time, and the bars made one after another
// take turns, so that in any second only some of an army shows one.
constexpr float kTickNumberGap = 3;
constexpr int kTickTurns = 3;
constexpr float kTickNumberSeconds = 0.8f;

// The bars of the heroes in this run, which look out for one another's plates.
struct HeroPlates {
    std::vector<Ref<HpLink>> links;
};

struct TickTurns {
    int next = 0;
};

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
    fields("tickLossColor", tickLossColor);
    fields("tickGainColor", tickGainColor);
    fields("playerNameColor", playerNameColor);
    fields("enemyNameColor", enemyNameColor);
}

void HpLink::OnCreate() {
    hpProgress = GetNode().FindInChildren<ProgressBar>();
    alphaPanel = GetNode().FindInChildren<Panel>();
    alphaPanel->SetAlpha(0);
    hpDamageNode = GetNode().Get("Node/HpDamage");
    hpTickNode = GetNode().Get("Node/HpTick");
    int& turn = RunLocal<TickTurns>().next;
    // Bars made in a row start with waits of 0, 1 and 2 seconds, and the fourth begins again at 0.
    tickNumberTimeCount = static_cast<float>(turn) * kTickNumberGap / kTickTurns;
    turn = (turn + 1) % kTickTurns;
    plate = GetNode().Get("Node");
    // Each lift is added to this resting place and not to the current position, or the lifts would
    // pile up.
    plateHome = plate->LocalPosition();
}

void HpLink::SetLinkRole(Soldier& role) {
    linkRole = role;
    GetNode().SetLocalScale(role.HeroFlag() ? 1 : kSoldierScale);
    GetNode().SetLocalPosition(kUp * (role.HeroFlag() ? kHeroHeight : kSoldierHeight));
    // The baseline is full health, so a unit that is linked while wounded counts as changed at its
    // first refresh.
    lastProgress = 1;
    lastStruckProgress = 1;
    UpdateMessage();
}

void HpLink::UpdateMessage() {
    // Also after a merge, or the first wound would be counted from the old level's hit points.
    lastHp = linkRole->hpMax;
    lastEnvironmentHpChange = linkRole->EnvironmentHpChange();
    hpProgress->foreground->color = linkRole->roleTeam == TeamEnum::Player ? playerColor : enemyColor;

    Node* heroNode = GetNode().Find("Node/Hero");
    if (!heroNode) return;
    // A soldier loses the hero's part at the first set-up; later ones find no such node and stop
    // at the check above.
    if (!linkRole->HeroFlag()) return heroNode->Destroy();
    Label& name = heroNode->Get<Label>("Name");
    name.SetText(HerosMessage::Instance().GetHeroMessage(linkRole->roleType).name);
    name.color = linkRole->roleTeam == TeamEnum::Player ? playerNameColor : enemyNameColor;
    ShowStars(*heroNode);
    std::vector<Ref<HpLink>>& plates = RunLocal<HeroPlates>().links;
    std::erase_if(plates, [](const Ref<HpLink>& link) { return !link; });
    // The set-up can run again for the same unit, and its plate must be listed only once.
    if (std::ranges::find(plates, Ref<HpLink>(this)) == plates.end()) plates.emplace_back(this);
}

void HpLink::ShowStars(Node& heroNode) const {
    Node& holder = heroNode.Get("Level");
    holder.DestroyChildren();
    const int level = linkRole->roleLevel;
    for (int i = 0; i < level; ++i) {
        const int row = i / kStarsInRow;
        // The last row may be short, and each row is centred by its own count. At level 7 the
        // first row has 5 stars at -2 to 2, and the second has 2 at -0.5 and 0.5, which is 37.5 to
        // either side and 65 down.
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
        // While the unit waits, the bar and the numbers are not refreshed, though the countdowns
        // and glides below run on.
        if (!role.IsWaiting()) SetHp(role.HpShare(), role.hp);
        if (role.HeroFlag()) AvoidOtherPlates();
    }
    if (showTimeCount > 0) showTimeCount -= seconds;
    if (showDamageTimeCount > 0) showDamageTimeCount -= seconds;
    if (tickNumberTimeCount > 0) tickNumberTimeCount -= seconds;
    if (showTickTimeCount > 0) showTickTimeCount -= seconds;

    if (fill.Advance(seconds)) hpProgress->SetValue(fill.Value());
    if (alpha.Advance(seconds)) alphaPanel->SetAlpha(alpha.Value());
    if (lift.Advance(seconds)) plate->SetLocalPosition(plateHome + kUp * (lift.Value() * kPlateHeight));
}

// A plate that is faded out or inactive neither moves nor takes up a place for others.
bool HpLink::ShowsPlate() const {
    return linkRole && linkRole->HeroFlag() && alpha.Value() > 0 && GetNode().IsActiveInTree();
}

// The plates nearer the camera stand, and this one takes the lowest place above its hero that none of them covers.
void HpLink::AvoidOtherPlates() {
    const Camera* camera = Camera::Main();
    if (!camera || !ShowsPlate()) return;
    const auto onScreen = [camera](const HpLink& link) {
        // Taking the running lift off gives the resting place, so a plate's own movement does not
        // alter the comparison. OnUpdate adds that lift in local units and it is removed here in
        // world units, so the two agree only while nothing above the plate is scaled or turned.
        const Vec3 home = link.plate->Position() - kUp * (link.lift.Value() * kPlateHeight);
        const Vec3 at = camera->WorldToScreen(home);
        const Vec3 above = camera->WorldToScreen(home + kUp * kPlateHeight);
        return std::tuple{Vec2{at}, std::abs(above.y - at.y), at.z};
    };
    const auto [mine, height, depth] = onScreen(*this);
    // At or behind the camera a screen position means nothing.
    if (depth <= 0) return;

    std::vector<Rect> taken;
    for (const Ref<HpLink>& other : RunLocal<HeroPlates>().links) {
        if (!other || other.Get() == this || !other->ShowsPlate()) continue;
        const auto [theirs, theirHeight, theirDepth] = onScreen(*other);
        if (theirDepth <= 0) continue;
        // Nearer plates stand lower on the screen; on a tie the player's stands.
        const bool nearer = theirs.y != mine.y ? theirs.y < mine.y : other->linkRole->roleTeam == TeamEnum::Player;
        if (!nearer) continue;
        const Vec2 size{theirHeight * kPlateAspect, theirHeight};
        // Uses the place the other plate is heading for and not its gliding position, so the
        // choice holds steady while that plate is still moving.
        const Vec2 center = theirs + Vec2{0, static_cast<float>(other->plateLift) * theirHeight};
        taken.push_back(Rect::Around(center, size));
    }

    const Vec2 size{height * kPlateAspect, height};
    int place = 0;
    // Places are tried from the lowest up, and the last is taken without a test. With a height of
    // 40 at y 100, place 0 spans 80 to 120 and overlaps a nearer plate spanning 70 to 110; place 1
    // spans 120 to 160 and is free. The comparisons are strict, so plates may touch.
    for (; place < kMostLifts; ++place) {
        const Vec2 center = mine + Vec2{0, static_cast<float>(place) * height};
        const Rect rect = Rect::Around(center, size);
        const auto overlaps = [&rect](const Rect& other) {
            return rect.min.x < other.max.x && other.min.x < rect.max.x && rect.min.y < other.max.y &&
                   other.min.y < rect.max.y;
        };
        if (std::ranges::none_of(taken, overlaps)) break;
    }
    // Starting the glide again for the same place would set its clock back at each refresh.
    if (place == plateLift) return;
    plateLift = place;
    lift.Start(static_cast<float>(place), kLiftSeconds, Ease::OutQuad);
}

void HpLink::SetHp(float progress, int hp) {
    fill.Start(progress, updateGap, Ease::InOutBack);
    // Has to be worked out before lastProgress is overwritten at the end.
    const bool changed = std::abs(lastProgress - progress) >= kNoticeableChange;
    UpdateVisibility(changed);
    if (DataManager::Instance()->hpDamageDisplay) {
        UpdateNumber(hp);
        UpdateTickNumber();
    }
    lastProgress = progress;
}

void HpLink::UpdateVisibility(bool changed) {
    const bool hero = linkRole->HeroFlag();
    // A hero's bar follows the fight and ignores changes. showTimeCount is not set for him, so his
    // bar may fade as soon as he stops fighting.
    if (hero ? linkRole->IsFighting() : changed) {
        // Fades start only from fully hidden or fully shown, so one under way runs to its end. A
        // glide lands exactly on its goal, which is why comparing with 0 and 1 works.
        if (alpha.Value() <= 0) alpha.Start(1, kFadeSeconds, Ease::OutQuad);
        if (!hero) showTimeCount = showTime;
    } else if (alpha.Value() >= 1 && showTimeCount <= 0) {
        alpha.Start(0, kFadeSeconds, Ease::OutQuad);
    }
}

// Changes that come while the number is up add into it, and make it pulse where it is. What the battlefield and the
// weather did since the number last went away is left out of it.
void HpLink::UpdateNumber(int hp) {
    const int environment = linkRole->EnvironmentHpChange();
    // Hit points as they would be without the environment's share since the baseline. It reads
    // lastEnvironmentHpChange at the time of the call, so its answer shifts when the baseline
    // moves below.
    const auto struckProgress = [&] {
        const int struck = hp - (environment - lastEnvironmentHpChange);
        return Clamp01(static_cast<float>(struck) / static_cast<float>(linkRole->hpMax));
    };
    const bool changed = std::abs(lastStruckProgress - struckProgress()) >= kNoticeableChange;
    Node& number = *hpDamageNode;
    // A unit at 0 hit points gets no new number; one that is already up stays until its time is
    // over.
    if (changed && hp != 0) {
        number.SetActive(true);
        // The number stays for 0.5 seconds and refreshes come every 0.4, so a change at the very
        // next refresh normally still finds it up and joins the total.
        if (showDamageTimeCount <= 0) {
            Replay(number.Get<PositionTween>());
        } else {
            Replay(number.Get<ScaleTween>());
        }
        // From 100 down to 70, with 10 of that taken by the battlefield, the struck value is 80
        // and the number reads -20.
        const int change = hp - (environment - lastEnvironmentHpChange) - lastHp;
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
        // Both baselines move together and only once the number is gone; moving them earlier would
        // break up the running total.
        lastHp = hp;
        lastEnvironmentHpChange = environment;
    }
    // Worked out again because the baseline may just have moved. In the example above it goes from
    // 80 to 70, and keeping the 80 would make the next refresh take the battlefield's 10 for a
    // blow.
    lastStruckProgress = struckProgress();
}

// A hero's plate, with its name, is left clear: the bar shows what the battlefield takes.
void HpLink::UpdateTickNumber() {
    const int environment = linkRole->EnvironmentHpChange();
    Node& number = *hpTickNode;
    if (environment != shownEnvironmentHpChange && tickNumberTimeCount <= 0 && !linkRole->HeroFlag()) {
        // Everything since the last showing comes as one sum: with -20 shown and a total of -35
        // now, the number reads -15.
        const int change = environment - shownEnvironmentHpChange;
        number.SetActive(true);
        Replay(number.Get<PositionTween>());
        Label& label = number.Get<Label>();
        label.SetText(std::to_string(change));
        label.color = change > 0 ? tickGainColor : tickLossColor;
        // Moves only when a number is shown, so for a soldier the changes made during the wait are
        // kept for the next one.
        shownEnvironmentHpChange = environment;
        tickNumberTimeCount = kTickNumberGap;
        showTickTimeCount = kTickNumberSeconds;
    } else if (showTickTimeCount <= 0) {
        number.SetActive(false);
    }
    // A hero's total is marked as shown without a number, so none of it is held back for later.
    if (linkRole->HeroFlag()) shownEnvironmentHpChange = environment;
}

}  // namespace tarvek
