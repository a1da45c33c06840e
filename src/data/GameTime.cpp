#include "data/GameTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "data/DataSave.h"
#include "data/MyTools.h"
#include "engine/core/WallClock.h"

namespace tarvek {
namespace {

// Long enough for the first scene's listeners to have subscribed.
constexpr float kFirstCheckDelay = 0.3f;
// The end of the year 9999.
constexpr std::int64_t kLatestTimeStamp = 253'402'300'799;

// Unix time to the nearest unit; halves go to the even neighbour.
std::int64_t UnixTime(double microsecondsPerUnit) {
    const auto microseconds = static_cast<double>(Provided<WallClock>().UnixMicroseconds());
    return Saturate<std::int64_t>(std::nearbyint(microseconds / microsecondsPerUnit));
}

// Year, month and day of a date as GetDateString writes it, or nothing.
std::optional<std::array<int, 3>> ReadDate(std::string_view text) {
    std::array<int, 3> parts{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && (at == end || *at++ != '/')) return std::nullopt;
        const auto [next, failure] = std::from_chars(at, end, parts[i]);
        if (failure != std::errc{}) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return parts;
}

}  // namespace

void GameTime::DailyMessage::Describe(Fields& fields) {
    fields("dateRecord", dateRecord);
    fields("day", day);
}

void GameTime::Init() {
    const std::int64_t now = TimeStamp();
    const auto plausible = DataSave::Within<std::int64_t>(1, kLatestTimeStamp);

    // Saved here because nothing else ever would, and an unreadable stamp would restart the shop's clock every run.
    gameInitTimeStamp = now;
    DataSave::Load("GameInitTimeStamp", gameInitTimeStamp, plausible);
    DataSave::SetDataCloud("GameInitTimeStamp", gameInitTimeStamp);

    // A first run stores false and leaves the flag as it stands.
    DataSave::GetDataCloud<bool>(
        "FirstStartGame", [this](bool stored) { firstStartGame = stored; }, false);

    offlineTimeStamp = now;
    DataSave::Load("OfflineTime", offlineTimeStamp, plausible);
    DataSave::Load("OfflineAwayTime", awayTime, DataSave::AtLeast<std::int64_t>(0));

    dailyData = {GetDateString(), 0};
    DataSave::Load("DailyMessage", dailyData, [](DailyMessage& stored, const DailyMessage& fresh) {
        if (stored.day < 0) stored.day = fresh.day;
    });
    // Counted now, stored with everything the new day brings when the first check announces it.
    if (dailyData.day == 0 || IsLaterDate(GetDateString(), dailyData.dateRecord)) CountDay();
}

void GameTime::OnStart() {
    MyTools::DelayDoSomething(this, kFirstCheckDelay, [this] {
        CheckOfflineCoin();
        CheckDaily();
    });
}

void GameTime::OnFocus(bool hasFocus) {
    inTheGame = hasFocus;
    if (hasFocus) {
        CheckOfflineCoin();
        CheckNewDay();
    } else {
        SetOfflineTime();
    }
}

void GameTime::KeepOfflineTime() {
    if (inTheGame && awayReported) SetOfflineTime();
}

void GameTime::CheckNewDay() {
    if (!IsLaterDate(GetDateString(), dailyData.dateRecord)) return;
    CountDay();
    CheckDaily();
}

void GameTime::AddAwayTime(std::int64_t seconds) {
    // Together, or a kill would count the same time twice.
    const DataSave::Batch batch;
    awayTime = SaturatingAdd(awayTime, std::max<std::int64_t>(seconds, 0));
    offlineTimeStamp = std::max(offlineTimeStamp, TimeStamp());
    DataSave::SetDataCloud("OfflineAwayTime", awayTime);
    DataSave::SetDataCloud("OfflineTime", offlineTimeStamp);
}

void GameTime::SettleAwayTime(std::int64_t seconds) {
    awayTime = std::max<std::int64_t>(awayTime - std::max<std::int64_t>(seconds, 0), 0);
    DataSave::SetDataCloud("OfflineAwayTime", awayTime);
}

std::int64_t GameTime::TimeStamp() {
    return UnixTime(1e6);
}

std::int64_t GameTime::GetTimeStamp(int bflag) const {
    return bflag == 1 ? TimeStamp() : UnixTime(1e3);
}

int GameTime::GetDateMessage(std::string_view type) const {
    const LocalTime now = Provided<WallClock>().Local();
    const std::pair<std::string_view, int> parts[] = {{"Year", now.year}, {"Month", now.month},
                                                      {"Day", now.day},   {"Week", now.weekday},
                                                      {"Hour", now.hour}, {"Minute", now.minute}};
    for (const auto& [name, value] : parts) {
        if (name == type) return value;
    }
    return -1;
}

std::string GameTime::GetDateString() const {
    const LocalTime now = Provided<WallClock>().Local();
    return fmt::format("{}/{}/{}", now.year, now.month, now.day);
}

bool GameTime::IsLaterDate(std::string_view a, std::string_view b) {
    const auto later = ReadDate(a);
    const auto earlier = ReadDate(b);
    return later && (!earlier || *later > *earlier);
}

// As with the days, the stamp only goes forward: a clock set back counts as no time away until it has passed the
// stamp again, or setting it back and forward would pay for the same time twice.
void GameTime::SetOfflineTime() {
    offlineTimeStamp = std::max(offlineTimeStamp, TimeStamp());
    DataSave::SetDataCloud("OfflineTime", offlineTimeStamp);
}

void GameTime::CheckOfflineCoin() {
    awayReported = true;
    CheckOfflineCoinEvent(TimeStamp() - offlineTimeStamp);
}

// The new date is stored in the one commit of all that its listeners do: the sign-in's card, the missions, the
// bounties and the day's videos begin afresh together, or, after a kill, not at all and again at the next start.
void GameTime::CheckDaily() {
    CheckDailyEvent();
    if (!nextDayFlag) return;
    const DataSave::Batch newDay;
    if (std::exchange(dayToStore, false)) DataSave::SetDataCloud("DailyMessage", dailyData);
    NextDayEvent();
}

void GameTime::CountDay() {
    dailyData = {GetDateString(), SaturatingAdd(dailyData.day, 1)};
    nextDayFlag = true;
    dayToStore = true;
}

}  // namespace tarvek
