#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/SideWindow.h"

namespace tarvek {

// The bounty: a large sum of coins for a video, once in a morning period and once in an evening period of local time.
// Every day with a claim doubles it for the days after, up to a limit.
class DailyCoinUI : public SideWindow {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Looks at the clock, and redraws if a period has begun or ended.
    void UpdateRewardType();
    void RefreshUI();
    // Pays the claim of a period (0 is the morning's), unless it has been paid. Answers whether it paid.
    bool GetReward(int period);
    void SaveRewardGetRecord();

    // Today's claims, morning first, and the earlier days with a claim.
    const std::array<bool, 2>& Claims() const { return rewardGetRecord; }
    int ClaimDays() const { return rewardGetDay; }

private:
    enum class RewardType { BeforeMorning, Morning, BeforeEvening, Evening };

    // The period that is running, or else the next.
    int Period() const { return static_cast<int>(rewardType) / 2; }
    bool IsPeriodOpen() const { return rewardType == RewardType::Morning || rewardType == RewardType::Evening; }
    std::int64_t RewardCoinNum() const;

    void AskForReward();
    void BeginNewDay();

    std::array<Ref<Node>, 2> timeTips;  // the lines of this period and of the next
    std::int64_t rewardCoinNumBase = 5'000'000;
    int rewardGetDayLimit = 10;

    RewardType rewardType = RewardType::BeforeMorning;
    std::array<bool, 2> rewardGetRecord{};  // today's claims, by period
    // The date of each claim. A claim made after midnight in a game started the day before is the new day's.
    std::array<std::string, 2> rewardGetDates{};
    int rewardGetDay = 0;  // earlier days with a claim
    float updateRewardTypeTimeCount = 0;
};

}  // namespace tarvek
