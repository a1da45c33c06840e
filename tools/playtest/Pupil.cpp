/*
 * Picks the next step for a simulated player from the state of the screen and carries it out
 * through Player. Obey tries the start mask, then open windows, then the lesson or hint for the
 * board or the fight, and stops at the first that applies. Taps go only to controls that
 * ReachableControls lists, so a covered button counts as nothing to do.
 */
#include "playtest/Pupil.h"

#include <algorithm>
#include <array>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Player.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

using Flow = TutorialControl::TutorialFlow;

// Long enough for a window to fade and for the next lesson to come up.
constexpr float kAnswerSeconds = 0.6f;

// Only one of these can be reached at a time, since each window blocks what is under it.
constexpr std::array kAnswers{
    "UI Root/RewardTipsWindow/Close_Button",          "UI Root/DailyWindow/Window/Close_Button",
    "UI Root/OfflineRewardWindow/Get_Button",         "UI Root/AddGridWindow/Close_Button",
    "UI Root/CardWindow/UnlockWindow/Confirm_Button", "UI Root/CardWindow/ShowCardWindow/Mask",
    "UI Root/Tutorial/Window/Trigger_Button",         "UI Root/ShopWindow/Window/Close_Button",
};

bool TapIfReachable(Player& player, const std::vector<ReachableControl>& reachable, Node* control) {
    if (std::ranges::count(reachable, control, &ReachableControl::node) == 0) return false;
    player.Tap(player.At(*control));
    return true;
}

bool HintIsShowing(TutorialControl::Hint hint) {
    // A hint counts as showing while its binding is set and its flag is not.
    const TutorialControl& tutorial = *TutorialControl::Instance();
    return tutorial.heroSkillBinding[hint] && !tutorial.heroSkillAndReviveFlag[hint];
}

}  // namespace

bool Pupil::Obey() {
    const GameControl::GameStatu statu = GameControl::Instance()->Statu();
    // While the mask is at all visible nothing is tapped, yet this counts as acting, so Obey waits
    // and answers true.
    const bool starting = EffectiveAlpha(Scene::Get("UI Root/StartMask")) > 0;
    const bool acted = starting || AnswerWindow() || (statu == GameControl::GameStatu::Wait && FollowOnBoard()) ||
                       (statu == GameControl::GameStatu::Fight && FollowInFight());
    if (acted) player.Wait(kAnswerSeconds);
    return acted;
}

bool Pupil::Merge() {
    const Int2 pair = GameControl::Instance()->matrixMaker->FindMergeGridIndex();
    // A negative x means that no pair was found; otherwise x is the cell to drag and y the one to
    // drop it on.
    if (pair.x < 0) return false;
    player.Drag(player.CellAt(pair.x), player.CellAt(pair.y));
    return true;
}

bool Pupil::AnswerWindow() {
    const std::vector<ReachableControl> reachable = ReachableControls();
    // Stops at the first tap that lands, so the list gathered above is not used again after the
    // screen has changed.
    return std::ranges::any_of(kAnswers,
                               [&](const char* path) { return TapIfReachable(player, reachable, Scene::Find(path)); });
}

bool Pupil::FollowOnBoard() {
    MatrixMaker& board = *GameControl::Instance()->matrixMaker;
    const Flow flow = TutorialControl::Instance()->flow;
    if (flow == Flow::FirstFight) {
        return TapIfReachable(player, ReachableControls(), Scene::Find("UI Root/Menu/StartGame_Button"));
    }
    if (flow == Flow::Merge) return Merge();
    if (!HintIsShowing(TutorialControl::kClearGridHint)) return false;
    player.Drag(player.CellAt(board.FindMinGridMessage()->id), player.ClearAreaAt());
    return true;
}

bool Pupil::FollowInFight() {
    // Revival goes before the skill when both hints show. It taps the button inside the panel,
    // while the skill is cast by tapping the panel itself.
    const bool revive = HintIsShowing(TutorialControl::kReviveHint);
    if (!revive && !HintIsShowing(TutorialControl::kSkillHint)) return false;
    Node& panel = Scene::Get("UI Root/HeroSkill").Child(1);
    return TapIfReachable(player, ReachableControls(), revive ? &panel.Get("Revive_Button") : &panel);
}

}  // namespace tarvek
