#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "data/SingletonAllScene.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "tutorial/TutorialUI.h"

namespace tarvek {

class HeroMessageLink;

// Walks a new player through the game in a fixed order of steps, and gives the hints that belong to no step. The step
// and the hints that are done are saved, so the tutorial goes on after a restart.
//
// Steps and hints share one overlay. Whichever has it keeps it until it is done, a step goes before a hint, and
// neither begins while a window is open. One hand is out at a time, and only where a tap or a drag would do what it
// shows.
class TutorialControl : public SingletonAllScene<TutorialControl> {
public:
    enum class TutorialFlow {
        FirstFight = -1,
        Merge,
        BuyCard,
        StartFight,
        LevelGem,
        CoinSpeedUp,
        Shop,
        HeroWait,
        HeroGet,
        HeroSkill,   // never entered
        HeroRevive,  // never entered
        HeroLevelUp,
        Finish = 12,
    };

    // The hints that are given once, as indexes of heroSkillAndReviveFlag.
    enum Hint { kSkillHint, kReviveHint, kCallHelperHint, kClearGridHint, kHintCount };

    // The names the step and the hints are saved under.
    static constexpr std::string_view kSavedFlow = "TutorialFlow";
    static constexpr std::string_view kSavedHints = "HeroSkillAndReviveFlag";

    // What a player past the tutorial has saved, by name, as JSON text: for tools and tests that begin further on.
    // With `hintsGiven` the hints that belong to no step are done as well.
    static std::map<std::string, std::string> SavedPastTutorial(bool hintsGiven);

    void Describe(Fields& fields) override;
    void OnStart() override { StartSceneEvent(); }
    void OnUpdate() override;

    // --- The order of the steps (TutorialControl.cpp) ---

    bool IsFinished() const { return flow == TutorialFlow::Finish; }

    void StartSceneEvent();
    // Shows the menu's buttons that the tutorial has reached, and hides the others.
    void CheckButtonOpen() const;
    // Saves the step and enters it a moment later. The step only moves forward.
    void FlowChange(TutorialFlow next);

    // --- What each step does (TutorialControlSteps.cpp) ---

    void FlowEnter();
    void FlowUpdate();

    // --- The standing hints (TutorialControlHints.cpp) ---

    void CheckMergeInit();
    void HeroSkillAndReviveUpdate();
    void SaveHeroSkillAndReviveFlag() const;

    TutorialFlow flow = TutorialFlow::FirstFight;
    // The sub-step of the shop's and the hero's lessons.
    int flowStep = 0;
    // The hints that are done.
    std::array<bool, kHintCount> heroSkillAndReviveFlag{};
    // The hints that have been set up in this scene.
    std::array<bool, kHintCount> heroSkillBinding{};

protected:
    void Init() override;

private:
    using Highlight = TutorialUI::Highlight;
    enum class Speaker { None, Step, CallHelperHint, ClearGridHint };
    struct HeroLesson;

    // Raises a control's click, as if it had been tapped.
    static void Press(std::string_view path);
    // Whether a press at a point of the overlay would reach the board, with no window or mask in the way.
    static bool ReachesBoard(Vec2 point);

    void ScheduleEntry(float seconds);
    Vec2 OverlayPosition(const Node& interfaceNode) const;
    // A highlight with every part, over the tap area of a control.
    Highlight Over(Node& control, std::string message, Action action) const;
    bool MaySpeak(Speaker who) const;
    void Speak(Speaker who, const Highlight& highlight);

    void EnterFirstFight();
    void FinishFirstFight();
    void EnterMerge();
    void EnterBuyCard();
    void EnterStartFight();
    void EnterLevelGem();
    void EnterCoinSpeedUp();
    void EnterHeroGet();
    void EnterHeroLevelUp();
    void UpdateShopLesson();
    void UpdateHeroLesson(const HeroLesson& lesson);
    // Has the player tap a button of the menu, as soon as nothing is in the way.
    void Teach(std::string_view button, std::string message, Action action, bool autoClose);
    void TeachWindow(std::string_view button, std::string message);
    void AdvanceOnClick(std::string_view button, TutorialFlow next);
    void ShowSubStep(const Highlight& highlight);
    void NextSubStepAfter(float seconds);

    void LoadHints();
    void ShowMergeHint();
    // The hand stops as soon as the merge can no longer be made, or another hand takes over.
    void UpdateMergeHint();
    bool MergeHintMayShow(const Node& from, const Node& to) const;
    void UpdateSkillHint();
    void UpdateReviveHint();
    void UpdateCallHelperHint();
    void UpdateClearGridHint();
    // False while it has to wait.
    bool BeginClearGridHint();
    // Whether a hint is neither done nor set up.
    bool IsDue(Hint hint) const { return !heroSkillAndReviveFlag[hint] && !heroSkillBinding[hint]; }
    void CompleteHint(Hint hint);
    void PointAt(Vec2 fingerPoint, const std::string& message, Vec2 messagePoint);
    void StopPointing();
    Tween SweepFinger(const Node& from, const Node& to, float seconds, Ease ease);

    Ref<TutorialUI> tutorialUI;
    Speaker speaker = Speaker::None;

    Tween pendingEntry;
    // The step's first highlight, while it waits for its turn.
    std::function<Highlight()> pendingLesson;
    bool flowUpdateLock = false;
    Tween captionTimer;

    Tween mergeSweep;
    std::array<Ref<Node>, 2> mergeSweepCells;

    Ref<HeroMessageLink> heroFightMessage;
    // Not saved: after a restart the hint begins again.
    int callHelperStep = 0;
    float checkMergeGap = 1;
};

std::span<const EnumName> EnumNames(TutorialControl::TutorialFlow);

}  // namespace tarvek
