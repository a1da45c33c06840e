/*
 * Keeps the day's missions: events from the board, the data and the ads raise counters, full
 * counters can be claimed for a reward, and each change is saved and drawn. OnCreate prepares the
 * texts, rows and subscriptions, and InitMissionData then fills the progress, again on each new
 * day. missionMessage, missionProgress and the rows share one index. Completing a mission raises
 * MissionCompleteEvent, which in turn advances the first mission, the one that counts the others.
 */
#include "ui/MissionUI.h"

#include <algorithm>

#include "ads/AdsControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/Authoring.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/LanguageConfig.h"
#include "engine/core/Strings.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TapArea.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

using Progress = std::vector<MissionUI::MissionProgressData>;
using Status = MissionUI::Status;

// The table says what the missions are; the save only says how far they have got.
void FitToTable(Progress& stored, const Progress& fresh) {
    // Must come before the loop, which runs to the length of `stored` and reads `fresh` at the
    // same index.
    DataSave::kSameLength(stored, fresh);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i].type = fresh[i].type;
        stored[i].completeNeed = fresh[i].completeNeed;
        DataSave::AtLeast(0)(stored[i].completeTime, 0);
        DataSave::Within(Status::InProgress, Status::Claimed)(stored[i].statu, Status::InProgress);
    }
}

std::string ButtonWord(Status status) {
    // The number of the status picks the text, so the order of Status and the numbered texts must
    // agree.
    return LocalizedVariant("UI", "Mission_Type", static_cast<int>(status));
}

std::string RewardText(const MissionUI::MissionData& mission) {
    switch (mission.rewardType) {
        case MissionUI::Reward::Gem:
            return fmt::format("+{}", mission.rewardValue);
        case MissionUI::Reward::SpeedUpSeconds:
            // Whole minutes only: 1800 seconds read as 30, and 90 seconds as 1.
            return fmt::format("+{}{}", mission.rewardValue / 60, Localized("Game", "Min"));
    }
    return {};
}

}  // namespace

// The argument only selects the overload. OnCreate also walks this table to collect the texts, so
// a kind left out would have none, and Missions must stay first because Item falls back to the
// first entry.
std::span<const EnumName> EnumNames(MissionUI::Kind) {
    using enum MissionUI::Kind;
    static constexpr EnumName kNames[] = {
        {Missions, "Missions"},     {Merge, "Merge"},       {Recruit, "Recruit"},
        {WinLevel, "WinLevel"},     {BuyChips, "BuyChips"}, {UpgradeHero, "UpgradeHero"},
        {WatchVideo, "WatchVideo"}, {SpeedUp, "SpeedUp"},   {Restock, "Restock"}};
    return kNames;
}

std::span<const EnumName> EnumNames(MissionUI::Reward) {
    using enum MissionUI::Reward;
    static constexpr EnumName kNames[] = {{Gem, "Gem"}, {SpeedUpSeconds, "SpeedUpSeconds"}};
    return kNames;
}

void MissionUI::MissionData::Describe(Fields& fields) {
    fields("type", type);
    fields("completeNeed", completeNeed);
    fields("rewardType", rewardType);
    fields("rewardValue", rewardValue);
}

void MissionUI::MissionProgressData::Describe(Fields& fields) {
    fields("type", type, RenameAttribute("Kind", false));
    fields("completeTime", completeTime, RenameAttribute("Count"));
    fields("completeNeed", completeNeed, RenameAttribute("Goal", false));
    fields("statu", statu, IntToStringAttribute(0, {"In progress", "Complete", "Claimed"}));
}

void MissionUI::Describe(Fields& fields) {
    SideWindow::Describe(fields);
    fields("missionItemParent", missionItemParent);
    // Until the first start has saved a day, the progress belongs to this one.
    fields("missionDay", missionDay);
    fields("missionMessage", missionMessage);
    fields("missionProgress", missionProgress);
}

// The texts are collected before the rows are set up, because SetUpRow looks them up through Item.
void MissionUI::OnCreate() {
    SetUpWindow(Localized("UI", "Mission_Title"), "任务");
    for (const EnumName& kind : EnumNames(Kind{})) {
        typeToMessage.push_back({static_cast<Kind>(kind.value), LocalizedVariant("UI", "Mission_Name", kind.value),
                                 LocalizedVariant("UI", "Mission_Tips", kind.value)});
    }
    for (int index = 0; index < std::ssize(missionMessage); ++index) SetUpRow(index);
    Subscribe();
}

// Fills in what stays the same all day; RefreshMissionUI draws the rest. With a goal of 20, the
// "$" in the label becomes "20". The button is bound once, and MissionGetButton decides by status
// what a press does.
void MissionUI::SetUpRow(int index) {
    const MissionData& mission = missionMessage[index];
    Node& row = missionItemParent->Child(index);
    SetText(row, "name", Item(mission.type).name);
    SetText(row, "tips", ReplaceAll(Item(mission.type).label, "$", std::to_string(mission.completeNeed)));
    SetText(row, "Reward/Reward/label", RewardText(mission));
    row.Get("Reward/gemicon").SetActive(mission.rewardType == Reward::Gem);
    row.Get("Reward/coinspeedupicon").SetActive(mission.rewardType == Reward::SpeedUpSeconds);
    BindButton(row, "Get_Button", this, [this, index] { MissionGetButton(index); });
}

void MissionUI::Subscribe() {
    // Makes a handler that adds one to a kind. It holds copies of the kind and the name pointer,
    // which stays valid because the names are literals.
    const auto counter = [this](Kind kind, const char* eventName) {
        return [this, kind, eventName] {
            // What is counted is told at plain level: nothing has gone wrong.
            Log::Info("{}", eventName);
            // One video fills one mission, so that several of them make a ladder.
            MissionProgressChange(kind, 1, kind != Kind::WatchVideo);
        };
    };
    GameControl& game = *GameControl::Instance();
    DataManager& data = *DataManager::Instance();
    MissionCompleteEvent.Add(this, &MissionUI::CountCompletedMissions);
    game.matrixMaker->MergeEvent.Add(this, counter(Kind::Merge, "MergeEvent"));
    game.EnterRoleEvent.Add(this, counter(Kind::Recruit, "EnterRoleEvent"));
    game.CoinEarnSpeedUpVideoEvent.Add(this, counter(Kind::SpeedUp, "CoinEarnSpeedUpVideoEvent"));
    data.SceneLevelUpEvent.Add(this, counter(Kind::WinLevel, "SceneLevelUpEvent"));
    data.UpgradeHeroEvent.Add(this, counter(Kind::UpgradeHero, "UpgradeHeroEvent"));
    data.RefreshShopEvent.Add(this, counter(Kind::Restock, "RefreshShopEvent"));
    // Only a purchase reported with RoleType::None counts toward BuyChips; any other role is
    // ignored.
    data.BuyItemSuccessEvent.Add(this, [count = counter(Kind::BuyChips, "BuyItemSuccessEvent")](RoleType bought) {
        if (bought == RoleType::None) count();
    });
    AdsControl::Instance()->WatchVideoOtherEvent.Add(this, counter(Kind::WatchVideo, "WatchVideoOtherEvent"));
    // A day that begins while the game runs or waits in the background brings its missions at once, not at the next
    // scene.
    GameTime::Instance()->NextDayEvent.Add(this, [this] { InitMissionData(); });
}

// Starts from empty progress made from the table and replaces it with the saved one only if that
// belongs to today. It may run many times, so the old list is cleared first.
void MissionUI::InitMissionData() {
    missionProgress.clear();
    for (const MissionData& mission : missionMessage)
        missionProgress.push_back({mission.type, 0, mission.completeNeed});

    DataSave::Load("MissionDay", missionDay, DataSave::AtLeast(0));
    const int today = GameTime::Instance()->DailyData().day;
    if (missionDay == today) {
        DataSave::Load("MissionProgressDatas", missionProgress, FitToTable);
    } else if (!GameTime::Instance()->NewDayToStore()) {
        // Otherwise the fresh missions are stored along with the day that brings them, when it is announced.
        SaveMissionProgress();
        // Stored after the progress: the other way round, a stop in between could leave an earlier
        // day's progress marked as today's.
        missionDay = today;
        DataSave::SetDataCloud("MissionDay", missionDay);
    }
    // The braces make a list holding this one index, not a vector of that length.
    for (int index = 0; index < std::ssize(missionProgress); ++index) RefreshMissionUI({index});
    CheckMissionNotice();
}

// Adds to the running missions of a kind and stops at the goal: at 4 of 5, adding 3 gives 5 and
// Complete. Finished ones are skipped before the break is reached, so without `allChcek` the step
// goes to the first still running. With video goals of 1 and 3, the first video fills one mission
// and the next three the other.
void MissionUI::MissionProgressChange(Kind type, int progressNum, bool allChcek) {
    for (const int index : GetMissionTypeIndex(type)) {
        MissionProgressData& progress = missionProgress.at(index);
        if (progress.statu != Status::InProgress) continue;

        progress.completeTime = std::min(SaturatingAdd(progress.completeTime, progressNum), progress.completeNeed);
        if (progress.completeTime == progress.completeNeed) {
            progress.statu = Status::Complete;
            // Raised after the status is set, because CountCompletedMissions counts by status and
            // would otherwise be one short. It changes the first entry but not the length of the
            // list, so `progress` stays valid.
            MissionCompleteEvent();
        }
        SaveMissionProgress();
        RefreshMissionUI({index});
        if (!allChcek) break;
    }
    // Left until after the loop, so that it also covers the first mission if the event has just
    // completed it.
    CheckMissionNotice();
}

// Counts afresh instead of adding one; claimed missions count too. While the first is in progress
// it is among the running and does not count itself: of 9 missions with two others done, 7 are
// running and it shows 2. It is completed here without raising the event, which would lead
// straight back.
void MissionUI::CountCompletedMissions() {
    Log::Info("MissionCompleteEvent");
    const auto running = std::ranges::count(missionProgress, Status::InProgress, &MissionProgressData::statu);
    MissionProgressData& first = missionProgress.at(0);
    first.completeTime = static_cast<int>(std::ssize(missionProgress) - running);
    if (first.statu == Status::InProgress && first.completeTime >= first.completeNeed) {
        first.completeTime = first.completeNeed;
        first.statu = Status::Complete;
    }
    SaveMissionProgress();
    RefreshMissionUI({0});
}

void MissionUI::MissionGetButton(int index) {
    MissionProgressData& progress = missionProgress.at(index);
    // A press in any other status pays nothing and is only recorded. Claimed is final for the day,
    // so a second press falls through as well.
    if (progress.statu == Status::Complete) {
        // The reward and the claimed mark are stored together, so that a kill cannot pay it twice.
        const DataSave::Batch claim;
        const MissionData& mission = missionMessage[index];
        if (mission.rewardType == Reward::Gem) GrantMoney(MoneyType::Gem, mission.rewardValue);
        if (mission.rewardType == Reward::SpeedUpSeconds) GrantSpeedUp(mission.rewardValue);
        progress.statu = Status::Claimed;
        SaveMissionProgress();
        RefreshMissionUI({index});
        CheckMissionNotice();
    }
    // The status is read after the claim, so a press that pays is recorded with the word for
    // Claimed.
    RecordClick(fmt::format("任务_{}_{}", index, ButtonWord(progress.statu)));
}

void MissionUI::RefreshMissionUI(const std::vector<int>& indexs) {
    for (const int index : indexs) {
        const MissionProgressData& progress = missionProgress.at(index);
        Node& row = missionItemParent->Child(index);
        row.Get<ProgressBar>("Progress")
            .SetValue(static_cast<float>(progress.completeTime) / static_cast<float>(progress.completeNeed));
        SetText(row, "Progress/label", fmt::format("{} / {}", progress.completeTime, progress.completeNeed));

        Node& button = row.Get("Get_Button");
        const bool claimable = progress.statu == Status::Complete;
        button.Get("Mask").SetActive(!claimable);
        button.Get<PressAnimation>().SetEnabled(claimable);
        // Claimed keeps the picture of Complete; the mask and the missing press animation tell
        // them apart.
        button.Get<Sprite>("Background").picture =
            Picture{progress.statu == Status::InProgress ? "ui/button2" : "ui/button1"};
        SetText(button, "Label", ButtonWord(progress.statu));
    }
}

void MissionUI::CheckMissionNotice() {
    ShowNotice(std::ranges::count(missionProgress, Status::Complete, &MissionProgressData::statu) > 0);
}

void MissionUI::SaveMissionProgress() {
    DataSave::SetDataCloud("MissionProgressDatas", missionProgress);
}

// Indices come in table order, which is what makes "the first" in MissionProgressChange the
// earliest in the table. A kind without a mission gives an empty list, and its events then change
// nothing.
std::vector<int> MissionUI::GetMissionTypeIndex(Kind type) const {
    std::vector<int> indexs;
    for (int index = 0; index < std::ssize(missionMessage); ++index) {
        if (missionMessage[index].type == type) indexs.push_back(index);
    }
    return indexs;
}

// A kind without texts gets those of the first entry. The table must therefore be filled before
// the first call, since at(0) throws on an empty one. The reference points into typeToMessage and
// holds only while that does not grow.
const MissionUI::TypeToMessageData& MissionUI::Item(Kind type) const {
    const auto texts = std::ranges::find(typeToMessage, type, &TypeToMessageData::type);
    return texts == typeToMessage.end() ? typeToMessage.at(0) : *texts;
}

}  // namespace tarvek
