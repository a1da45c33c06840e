#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/SideWindow.h"

namespace tarvek {

// The sign-in: seven reward cards, taken in order, one a game day, and then from the first again. A missed day costs
// nothing. From the second day on the window opens by itself, and closing it takes the card.
class DailyUI : public SideWindow {
public:
    static constexpr int kCardCount = 7;

    // The first four are numbered as MoneyType.
    enum class Reward { Coin, Gem, Chip, ShopToken, SpeedUpSeconds };

    struct DailyData {
        Reward type = Reward::Coin;
        std::int64_t value = 0;

        void Describe(Fields& fields);
    };

    std::array<DailyData, kCardCount> dailyMessage;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void InitDailyDay();
    void CheckDailyDay();
    void RefreshDailyMessage(bool withButton);
    // Does nothing once today's card is taken, which it may be by the time a video has ended. Answers whether it
    // paid.
    bool GetDailyReward(bool isDouble);
    void RefreshDailyDay();

    // Sign-ins so far, and the game day of the last one.
    int SignIns() const { return dailyTime; }
    int SignInDay() const { return dailyDay; }

private:
    void Close() override;
    bool IsSignedToday() const;
    void ShowCard(int index);

    std::array<Ref<Node>, kCardCount> dayItems;
    Ref<Node> qqJoinTips;
    int dailyTime = 0;  // sign-ins so far
    int dailyDay = 0;   // the game day of the last one
};

std::span<const EnumName> EnumNames(DailyUI::Reward);

}  // namespace tarvek
