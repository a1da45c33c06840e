#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/SideWindow.h"

namespace tarvek {

// The day's missions. Each counts one kind of event toward a goal, whether the window is open or not, and pays once.
// Progress starts again in the first scene of a new game day.
class MissionUI : public SideWindow {
public:
    // What a mission counts. The numbers are in saved games.
    enum class Kind { Missions, Merge, Recruit, WinLevel, BuyChips, UpgradeHero, WatchVideo, SpeedUp, Restock };
    enum class Reward { Gem, SpeedUpSeconds };
    enum class Status { InProgress, Complete, Claimed };

    struct MissionData {
        Kind type = Kind::Missions;
        int completeNeed = 1;
        Reward rewardType = Reward::Gem;
        std::int64_t rewardValue = 0;

        void Describe(Fields& fields);
    };

    // The texts of a kind; "$" in the label stands for the goal.
    struct TypeToMessageData {
        Kind type = Kind::Missions;
        std::string name;
        std::string label;
    };

    struct MissionProgressData {
        Kind type = Kind::Missions;
        int completeTime = 0;
        int completeNeed = 0;
        Status statu = Status::InProgress;

        void Describe(Fields& fields);
    };

    // Mission i has child i of `missionItemParent` for its row. The first must be of the kind Missions.
    std::vector<MissionData> missionMessage;
    Event<> MissionCompleteEvent;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { InitMissionData(); }

    void InitMissionData();
    // Advances every running mission of a kind, or without `allChcek` only the first.
    void MissionProgressChange(Kind type, int progressNum, bool allChcek);
    void MissionGetButton(int index);
    void RefreshMissionUI(const std::vector<int>& indexs);
    void CheckMissionNotice();
    void SaveMissionProgress();

    std::vector<int> GetMissionTypeIndex(Kind type) const;
    const TypeToMessageData& Item(Kind type) const;
    const std::vector<MissionProgressData>& Progress() const { return missionProgress; }

private:
    void SetUpRow(int index);
    void Subscribe();
    void CountCompletedMissions();

    Ref<Node> missionItemParent;
    int missionDay = 0;
    std::vector<TypeToMessageData> typeToMessage;
    std::vector<MissionProgressData> missionProgress;
};

std::span<const EnumName> EnumNames(MissionUI::Kind);
std::span<const EnumName> EnumNames(MissionUI::Reward);

}  // namespace tarvek
