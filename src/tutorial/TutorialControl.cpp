/*
 * Keeps the tutorial's current step, moves it forward and decides who may use the shared overlay.
 * Each scene start finds the overlay again and schedules the entry of the saved step; FlowChange
 * saves a later step and schedules it the same way. Every frame then shows a waiting lesson once
 * the overlay is free, and after it updates the step and the hints. MaySpeak is asked before
 * Speak, which records the new holder.
 */
#include "tutorial/TutorialControl.h"

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/TapArea.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

using Flow = TutorialControl::TutorialFlow;

constexpr float kSceneEntryDelay = 0.1f;
constexpr float kStepEntryDelay = 0.3f;

// The menu's buttons that are hidden until their step.
constexpr std::array<std::pair<std::string_view, Flow>, 3> kGatedButtons{{
    {"UI Root/Menu/CoinEarnSpeedUp_Button", Flow::CoinSpeedUp},
    {"UI Root/Menu/Shop_Button", Flow::Shop},
    {"UI Root/Menu/Hero_Button", Flow::HeroGet},
}};

// A loaded step whose name comes back empty gives way to the fallback, since the step is compared
// by order everywhere else.
void RepairFlow(Flow& flow, const Flow& fallback) {
    if (*NameOf(flow) == '\0') flow = fallback;
}

}  // namespace

std::span<const EnumName> EnumNames(Flow) {
    static constexpr EnumName kNames[] = {
        {Flow::FirstFight, "FirstFight"},
        {Flow::Merge, "Merge"},
        {Flow::BuyCard, "BuyCard"},
        {Flow::StartFight, "StartFight"},
        {Flow::LevelGem, "LevelGem"},
        {Flow::CoinSpeedUp, "CoinSpeedUp"},
        {Flow::Shop, "Shop"},
        {Flow::HeroWait, "HeroWait"},
        {Flow::HeroGet, "HeroGet"},
        {Flow::HeroSkill, "HeroSkill"},
        {Flow::HeroRevive, "HeroRevive"},
        {Flow::HeroLevelUp, "HeroLevelUp"},
        {Flow::Finish, "Finish"},
    };
    return kNames;
}

std::map<std::string, std::string> TutorialControl::SavedPastTutorial(bool hintsGiven) {
    std::map<std::string, std::string> saved{{std::string(kSavedFlow), ToJson(TutorialFlow::Finish)}};
    if (hintsGiven) {
        // One entry for each hint, so the saved list has the length of heroSkillAndReviveFlag.
        std::array<bool, kHintCount> done{};
        done.fill(true);
        saved.emplace(kSavedHints, ToJson(done));
    }
    return saved;
}

void TutorialControl::Describe(Fields& fields) {
    fields("flow", flow);
    fields("heroSkillAndReviveFlag", heroSkillAndReviveFlag);
    fields("heroSkillBinding", heroSkillBinding);
    fields("checkMergeGap", checkMergeGap);
}

void TutorialControl::Init() {
    DataSave::Load(kSavedFlow, flow, RepairFlow);
    LoadHints();
    // In the first scene of a run the data is not loaded yet, and OnStart follows.
    Scene::Loaded().Add(this, [this] {
        if (DataManager::Instance()->dataInitFlag) StartSceneEvent();
    });
}

void TutorialControl::OnUpdate() {
    // The overlay is found only in StartSceneEvent, so frames before that do nothing.
    if (!GameControl::Instance() || !tutorialUI) return;
    // The exchange empties pendingLesson before the lesson is built, so it is shown once.
    if (pendingLesson && MaySpeak(Speaker::Step)) Speak(Speaker::Step, std::exchange(pendingLesson, {})());
    FlowUpdate();
    HeroSkillAndReviveUpdate();
    UpdateMergeHint();
    // A note is not in the way of anything, so the windows cover it.
    if (tutorialUI->IsNote()) tutorialUI->ShowNote(ReachesBoard(Vec2{0}));
}

void TutorialControl::StartSceneEvent() {
    tutorialUI = Scene::Get<TutorialUI>("UI Root/Tutorial");
    CheckMergeInit();
    CheckButtonOpen();

    UIManager& ui = *UIManager::Instance();
    ui.StartMaskDisplay(true);
    Delay(ui, kSceneEntryDelay, [&ui] { ui.StartMaskDisplay(false); });
    ScheduleEntry(kSceneEntryDelay);

    // The hints' click handlers sit on nodes of the scene, so unfinished hints must be set up
    // afresh in each one. The hero's panel is looked up again at the next fight.
    heroSkillBinding = {};
    heroFightMessage = nullptr;
}

void TutorialControl::CheckButtonOpen() const {
    // Compares by the steps' order: at Shop the speed-up and shop buttons show, while the hero
    // button stays hidden until HeroGet.
    for (const auto& [button, step] : kGatedButtons) Scene::Get(button).SetActive(flow >= step);
}

void TutorialControl::FlowChange(Flow next) {
    // A repeated or earlier step is ignored, so a second click on the same button neither enters
    // nor saves the step again.
    if (next <= flow) return;
    flow = next;
    ScheduleEntry(kStepEntryDelay);
    DataSave::SetDataCloud(kSavedFlow, flow);
}

void TutorialControl::Press(std::string_view path) {
    Scene::Get<TapArea>(path).onClick();
}

bool TutorialControl::ReachesBoard(Vec2 point) {
    const std::vector<InterfaceItem> items = CollectInterface();
    const InterfaceItem* top = ItemAt(items, point);
    // With nothing at the point there is no top item, and the answer is false.
    return top && top->node == &Scene::Get("UI Root/GameClick");
}

// A step is entered from its beginning, and once: this drops whatever was still to come.
void TutorialControl::ScheduleEntry(float seconds) {
    flowStep = 0;
    flowUpdateLock = true;
    pendingLesson = nullptr;
    // Two changes of step within the delay must not both lead to FlowEnter.
    pendingEntry.Kill();
    pendingEntry = Delay(this, seconds, [this] { FlowEnter(); });
}

Vec2 TutorialControl::OverlayPosition(const Node& interfaceNode) const {
    return tutorialUI->ToLocalPosition(interfaceNode.Position());
}

TutorialControl::Highlight TutorialControl::Over(Node& control, std::string message, Action action) const {
    // The rectangle is measured in the world; its center is converted to the overlay's space,
    // while its size is used as it is.
    const Rect rect = WorldRect(control, control.Get<TapArea>().LocalRect());
    return {.center = tutorialUI->ToLocalPosition({rect.Center(), 0}),
            .size = rect.Size(),
            .message = std::move(message),
            .action = std::move(action)};
}

bool TutorialControl::MaySpeak(Speaker who) const {
    // While a masked highlight is open, only its own speaker may go on, for instance to its next
    // sub-step. A note has no speaker and falls through to the checks below.
    if (tutorialUI->IsTriggerOpen() && speaker != Speaker::None) return speaker == who;
    // A hint also waits while a step is about to be entered or has a lesson pending, which is how
    // steps go first.
    if (who != Speaker::Step && (pendingEntry.IsPlaying() || pendingLesson)) return false;

    const GameControl& game = *GameControl::Instance();
    // Every open window blocks the middle of the screen.
    return game.Statu() == GameControl::GameStatu::Wait && !game.matrixMaker->clickGridMessage && ReachesBoard(Vec2{0});
}

void TutorialControl::Speak(Speaker who, const Highlight& highlight) {
    // A highlight without a mask is only a note, and gives way to anything.
    speaker = highlight.haveItem.mask ? who : Speaker::None;
    tutorialUI->UpdateTrigger(highlight);
}

}  // namespace tarvek
