#include <algorithm>

#include "battle/Hero.h"
#include "battle/HeroMessageLink.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/LanguageConfig.h"
#include "data/MyTools.h"
#include "data/TimeSchedule.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TapArea.h"
#include "tutorial/TutorialControl.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

using GameStatu = GameControl::GameStatu;

const Vec3 kOffScreen{3000, 0, 0};
const Vec2 kHelperCellHole{250, 250};
// Between a bubble's tail and the text it stands over.
constexpr float kBubbleGap = 8;

MatrixMaker& Board() {
    return *GameControl::Instance()->matrixMaker;
}

// Where something of the board is on the overlay.
Vec2 BoardPosition(const Node& node) {
    return MyTools::WorldToScreenPosition(*Camera::Main(), node.Position());
}

}  // namespace

void TutorialControl::LoadHints() {
    std::vector<bool> done(heroSkillAndReviveFlag.begin(), heroSkillAndReviveFlag.end());
    DataSave::Load(kSavedHints, done, DataSave::kSameLength);
    std::ranges::copy(done, heroSkillAndReviveFlag.begin());
}

void TutorialControl::SaveHeroSkillAndReviveFlag() const {
    DataSave::SetDataCloud(kSavedHints, heroSkillAndReviveFlag);
}

void TutorialControl::CompleteHint(Hint hint) {
    heroSkillAndReviveFlag[hint] = true;
    SaveHeroSkillAndReviveFlag();
}

void TutorialControl::CheckMergeInit() {
    TimeSchedule::Instance()->AddTimeSchedule(this, "CheckMerge", checkMergeGap, [this] { ShowMergeHint(); });
}

void TutorialControl::ShowMergeHint() {
    const Ref<GameControl> game = GameControl::Instance();
    if (flow == TutorialFlow::FirstFight || !game) return;
    const auto pair = Board().FindMergeGridMessage();
    if (!pair) return;
    Node& from = *pair->front()->gridObj;
    Node& to = *pair->back()->gridObj;
    if (!MergeHintMayShow(from, to) || !ReachesBoard(BoardPosition(from)) || !ReachesBoard(BoardPosition(to))) return;

    mergeSweepCells = {from, to};
    mergeSweep = SweepFinger(from, to, 1, Ease::InOutBack).OnComplete([this] { StopPointing(); });
}

void TutorialControl::UpdateMergeHint() {
    if (!mergeSweep.IsPlaying()) return;
    const auto& [from, to] = mergeSweepCells;
    if (from && to && MergeHintMayShow(*from, *to)) return;
    mergeSweep.Kill();
    tutorialUI->fingerScene->SetLocalPosition(kOffScreen);
}

// Only while the player builds, with no other hand out and no mask over either cell.
bool TutorialControl::MergeHintMayShow(const Node& from, const Node& to) const {
    if (GameControl::Instance()->Statu() != GameStatu::Wait || tutorialUI->IsPointing()) return false;
    return !tutorialUI->Masks(BoardPosition(from)) && !tutorialUI->Masks(BoardPosition(to));
}

void TutorialControl::HeroSkillAndReviveUpdate() {
    const GameStatu statu = GameControl::Instance()->Statu();
    if (statu == GameStatu::Fight && (IsDue(kSkillHint) || IsDue(kReviveHint))) {
        // The skill bar's first child is the template of its panels.
        const Node& skillBar = Scene::Get("UI Root/HeroSkill");
        if (skillBar.ChildCount() < 2) return;
        if (!heroFightMessage) heroFightMessage = skillBar.Child(1).Get<HeroMessageLink>();
        UpdateSkillHint();
        UpdateReviveHint();
    } else if (statu == GameStatu::Wait && flow != TutorialFlow::FirstFight) {
        UpdateCallHelperHint();
        UpdateClearGridHint();
    }
}

void TutorialControl::UpdateSkillHint() {
    if (!IsDue(kSkillHint) || heroFightMessage->energyProgressValue < 1) return;
    heroSkillBinding[kSkillHint] = true;

    Node& panel = heroFightMessage->GetNode();
    const Vec2 at = OverlayPosition(panel);
    // The bubble stands above the hero's name, which it would hide.
    Node& name = panel.Get("heroname");
    const float overName = OverlayPosition(name).y + name.Get<Label>().Size().y / 2 + kBubbleGap;
    PointAt(at + Vec2{30, 20}, Localized("Tutorial", "HeroSkill"), {at.x, overName});
    panel.Get<TapArea>().onClick.Add(this, [this] {
        if (heroSkillAndReviveFlag[kSkillHint]) return;
        CompleteHint(kSkillHint);
        if (!heroFightMessage->freeRevive) StopPointing();
    });
}

void TutorialControl::UpdateReviveHint() {
    if (flow < TutorialFlow::HeroGet || !IsDue(kReviveHint) || heroFightMessage->linkRole->CheckLive()) return;
    heroSkillBinding[kReviveHint] = true;
    heroFightMessage->freeRevive = true;

    Node& button = heroFightMessage->GetNode().Get("Revive_Button");
    const Vec2 at = OverlayPosition(button);
    PointAt(at + Vec2{40, 0}, Localized("Tutorial", "HeroRevive"), at + Vec2{0, 45});
    // The panel's own handler has run by now, and may have refused.
    button.Get<TapArea>().onClick.Add(this, [this] {
        if (!heroFightMessage->freeRevive || !heroFightMessage->linkRole->CheckLive()) return;
        heroFightMessage->freeRevive = false;
        CompleteHint(kReviveHint);
        StopPointing();
    });
}

void TutorialControl::UpdateCallHelperHint() {
    DataManager& data = *DataManager::Instance();
    if (!IsDue(kCallHelperHint) || data.HelperMatrixCount() < 1) return;
    // The last sub-step shows the slot for sale, and waits until the player can pay for it, with the board free.
    const int forSale = data.HelperMatrixCount();
    const bool soldOut = forSale >= std::ssize(data.unlockHelperCondition);
    if (callHelperStep >= 2 && (soldOut || !data.CanUnlockHelperMatrix(forSale))) {
        if (speaker == Speaker::CallHelperHint && tutorialUI->IsTriggerOpen()) tutorialUI->CloseTrigger();
        if (soldOut) CompleteHint(kCallHelperHint);
        return;
    }
    if (!MaySpeak(Speaker::CallHelperHint)) return;
    heroSkillBinding[kCallHelperHint] = true;

    const auto goOn = [this] {
        ++callHelperStep;
        heroSkillBinding[kCallHelperHint] = false;
    };
    // Above the helpers' row are the level badges of the army's back row, so the bubble hangs below the slot, to the
    // left of the hand.
    const auto overSlot = [](int slot, std::string message, Action action) {
        Highlight highlight{.center = BoardPosition(*Board().gridList_Helper.at(slot).gridObj),
                            .size = kHelperCellHole,
                            .message = std::move(message),
                            .action = std::move(action)};
        highlight.HangBelow({-0.5f, -0.4f});
        return highlight;
    };

    Highlight highlight;
    if (callHelperStep == 0) {
        highlight = Over(Scene::Get("UI Root/Menu/CallHelper_Button"), Localized("Tutorial", "CallHelper_1"), [goOn] {
            Board().CallHelperMatrix(true);
            goOn();
        });
    } else if (callHelperStep == 1) {
        highlight = overSlot(0, Localized("Tutorial", "CallHelper_2"), goOn);
    } else {
        // The tap buys the slot, as it would on the board.
        highlight = overSlot(forSale, Localized("Tutorial", "CallHelper_3"), [this, forSale] {
            DataManager::Instance()->UnlockHelperMatrix(forSale);
            CompleteHint(kCallHelperHint);
        });
        highlight.autoClose = true;
    }
    Speak(Speaker::CallHelperHint, highlight);
}

void TutorialControl::UpdateClearGridHint() {
    if (heroSkillAndReviveFlag[kClearGridHint]) return;
    MatrixMaker& board = Board();
    UIManager& ui = *UIManager::Instance();

    if (!board.IsJammed()) {
        if (!heroSkillBinding[kClearGridHint]) return;
        CompleteHint(kClearGridHint);
        StopPointing();
        tutorialUI->CloseTrigger();
        ui.MenuButtonDisplay(true);
        board.ClearGridDisplay(false);
        return;
    }

    if (IsDue(kClearGridHint) && !BeginClearGridHint()) return;
    // Putting a cell down brings the menu back and hides the clear area.
    if (Scene::Get("UI Root/Menu/StartGame_Button").IsActive()) {
        ui.MenuButtonDisplay(false);
        board.ClearGridDisplay(true);
    }
}

bool TutorialControl::BeginClearGridHint() {
    // A purchase that fills the board leaves the shop open over it.
    Node& shop = Scene::Get("UI Root/ShopWindow/Window");
    if (flow != TutorialFlow::Shop && EffectiveAlpha(shop) == 1) Press("UI Root/ShopWindow/Window/Close_Button");

    // The last soldier cell cannot be cleared.
    MatrixMaker& board = Board();
    if (board.PlayerGridUnitNum(false) < 2 || !MaySpeak(Speaker::ClearGridHint)) return false;
    heroSkillBinding[kClearGridHint] = true;

    SweepFinger(*board.FindMinGridMessage()->gridObj, *board.clearGrid, 2, Ease::OutBack).SetLoops(kEndless);
    Speak(Speaker::ClearGridHint, {.haveItem = {.finger = false, .clickArea = false},
                                   .center = {0, -100},
                                   .size = {1000, 1050},
                                   .message = Localized("Tutorial", "ClearGrid")});
    return true;
}

void TutorialControl::PointAt(Vec2 fingerPoint, const std::string& message, Vec2 messagePoint) {
    KillTweens(*tutorialUI->fingerScene);
    tutorialUI->fingerScene->SetLocalPosition({fingerPoint, 0});
    tutorialUI->SetMessageScene(message, messagePoint);
}

void TutorialControl::StopPointing() {
    PointAt(kOffScreen, "", kOffScreen);
}

// The ends are fixed in the world and not on the screen, since the camera may still be settling.
Tween TutorialControl::SweepFinger(const Node& from, const Node& to, float seconds, Ease ease) {
    Node& finger = *tutorialUI->fingerScene;
    KillTweens(finger);
    const auto place = [&finger, start = from.Position(), way = to.Position() - from.Position()](float share) {
        const Vec2 point = MyTools::WorldToScreenPosition(*Camera::Main(), start + way * share);
        finger.SetLocalPosition({point, 0});
    };
    place(0);
    return TweenValue(finger, 0, 1, seconds, place).SetEase(ease);
}

}  // namespace tarvek
