/*
 * Gives the time as microseconds since 1970 or as local calendar fields, from the system's clock
 * or a simulated one. Local works from UnixMicroseconds and the process's time zone.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Math.h"

namespace engine {

LocalTime WallClock::Local() const {
    const std::time_t seconds = UnixMicroseconds() / 1'000'000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // The C library counts years from 1900 and months from 0; weekdays run from 0 for Sunday.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday, parts.tm_hour, parts.tm_min};
}

std::int64_t SystemClock::UnixMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

SimulatedClock SimulatedClock::AtLocalTime(const char* text) {
    std::tm parts{};
    const char* rest = strptime(text, "%Y-%m-%dT%H:%M:%S", &parts);
    // Kept before mktime rewrites the fields: 2026-02-30 comes back as day 2, which no longer
    // matches 30.
    const int day = parts.tm_mday;
    // Lets mktime work out whether daylight saving applies.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    // mktime quietly turns 30 February into a day of March.
    if (!rest || *rest || parts.tm_mday != day) throw std::invalid_argument("not a time like 2026-01-05T08:00:00");
    return SimulatedClock(seconds);
}

void SimulatedClock::Advance(double seconds) {
    // Rounds to whole microseconds, so 1.5 adds 1500000; a huge step stops at the integer's limit
    // instead of overflowing.
    microseconds = SaturatingAdd(microseconds, Saturate<std::int64_t>(std::round(seconds * 1e6)));
}

}  // namespace engine
