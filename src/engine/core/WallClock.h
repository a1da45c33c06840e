#pragma once

#include <cstdint>

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 4;  // Sunday is 0
    int hour = 0;
    int minute = 0;
};

// The device's calendar clock, which the player can set forward or back. Reached through Provided<WallClock>().
class WallClock {
public:
    virtual ~WallClock() = default;

    // Since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UnixMicroseconds() const = 0;

    // The same moment in the device's time zone.
    LocalTime Local() const;
};

class SystemClock final : public WallClock {
public:
    std::int64_t UnixMicroseconds() const override;
};

// A clock that moves only when told to.
class SimulatedClock final : public WallClock {
public:
    explicit SimulatedClock(std::int64_t unixSeconds) : microseconds(unixSeconds * 1'000'000) {}

    // A time of the form 2026-01-05T08:00:00 in the device's zone. Throws std::invalid_argument for any other text.
    static SimulatedClock AtLocalTime(const char* text);

    std::int64_t UnixMicroseconds() const override { return microseconds; }
    void Advance(double seconds);

private:
    std::int64_t microseconds;
};

}  // namespace engine
