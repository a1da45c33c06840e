#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/SingletonAllScene.h"

namespace tarvek {

// The game's calendar: when it was first started, how long the player has been away, and on how many days it has
// been played. Days are counted at the start of a run only, so playing past midnight changes nothing until the next.
class GameTime : public SingletonAllScene<GameTime> {
public:
    struct DailyMessage {
        std::string dateRecord;  // the last day counted, as "2026/1/5"
        int day = 1;

        void Describe(Fields& fields);
    };

    // Seconds away; negative when the device's clock was set back.
    Event<std::int64_t> CheckOfflineCoinEvent;
    Event<> CheckDailyEvent;
    // Shortly after the start of the first run of a day.
    Event<> NextDayEvent;

    // Unix time in seconds.
    static std::int64_t TimeStamp();
    // Unix time in seconds when `bflag` is 1, otherwise in milliseconds.
    std::int64_t GetTimeStamp(int bflag = 1) const;

    std::int64_t GameInitTimeStamp() const { return gameInitTimeStamp; }
    std::int64_t OfflineTimeStamp() const { return offlineTimeStamp; }
    const DailyMessage& DailyData() const { return dailyData; }

    // The local "Year", "Month", "Day", "Week" (Sunday is 0), "Hour" or "Minute"; -1 for any other word.
    int GetDateMessage(std::string_view type) const;
    std::string GetDateString() const;

    void SetOfflineTime();
    void CheckOfflineCoin();
    void CheckDaily();
    void SaveDaily();

    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { SetOfflineTime(); }

protected:
    void Init() override;

private:
    bool firstStartGame = true;
    std::int64_t gameInitTimeStamp = 0;
    std::int64_t offlineTimeStamp = 0;
    DailyMessage dailyData;
    bool nextDayFlag = false;
};

}  // namespace tarvek
