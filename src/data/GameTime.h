#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/SingletonAllScene.h"

namespace tarvek {

// The game's calendar: when it was first started, how long the player has been away, and on how many days it has
// been played. A day counts when the game is started or comes back into focus on a date later than the last one
// counted, so a clock set back counts nothing, and setting it forward again counts only the dates it passes.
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
    // Shortly after the start of the first run of a day, and when focus comes back on a later day.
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
    // Whether date `a` comes after date `b`, both as GetDateString writes them. A date that cannot be read comes
    // before every other.
    static bool IsLaterDate(std::string_view a, std::string_view b);

    // Moves the stamp of the last time in the game to now, unless the clock stands before it.
    void SetOfflineTime();
    void CheckOfflineCoin();
    void CheckDaily();
    // A new day has been counted and is stored with its first announcement, which is still to come.
    bool NewDayToStore() const { return dayToStore; }

    // The time away that has earned an offer, and has not yet been answered. It outlives the scene, so that an offer
    // can wait for the end of a fight, and the run, so that a kill loses none of it.
    std::int64_t AwayTime() const { return awayTime; }
    // Counts `seconds` away as earned. Only the time since now will count as away from here on.
    void AddAwayTime(std::int64_t seconds);
    // The offer for `seconds` of it has been answered.
    void SettleAwayTime(std::int64_t seconds);

    // Called along with every re-save of the coins: while the game is seen, it is not away, and a kill costs no
    // more than the time since the last one.
    void KeepOfflineTime();

    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { SetOfflineTime(); }

protected:
    void Init() override;

private:
    void CheckNewDay();
    void CountDay();

    bool firstStartGame = true;
    bool inTheGame = true;
    // The time away at the start has been reported; until then the stamp stays where the last run left it.
    bool awayReported = false;
    std::int64_t gameInitTimeStamp = 0;
    std::int64_t offlineTimeStamp = 0;
    std::int64_t awayTime = 0;
    DailyMessage dailyData;
    bool nextDayFlag = false;
    bool dayToStore = false;
};

}  // namespace tarvek
