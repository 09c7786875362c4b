// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local calendar date and time.
struct DateTime {
    int year = 1970, month = 1, day = 1;  ///< month 1–12, day 1–31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  ///< 0 = Sunday

    /// yyyymmdd, the form stored for calendar-day comparisons.
    int dateStamp() const { return year * 10000 + month * 100 + day; }
    /// Days since 1970-01-01 of the date part (for "how many days apart").
    long daysSinceEpoch() const;
    /// "2026-12-23T15:04:05"
    std::string iso() const;
    /// Parses "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for T).
    static std::optional<DateTime> parseIso(std::string_view text);
    /// Seconds since the epoch, as if the time were UTC (only differences are meaningful).
    long long epochSeconds() const;
    static DateTime fromEpochSeconds(long long s);
};

/// The local date and time as the game sees it. The system clock by default; the automation
/// runner and tests set a fixed start that then runs on with the engine's real time.
class LocalClock {
  public:
    static DateTime now();
    /// From now on, now() starts at `start` and advances with the engine's unscaled time.
    static void set(const DateTime& start);
    /// Back to the system clock.
    static void useSystem();
};

}  // namespace engine
