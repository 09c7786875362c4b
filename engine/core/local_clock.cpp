// SPDX-License-Identifier: MIT
#include "engine/core/local_clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Supplies the local date and time, either from the system or from a chosen start that advances
// with the engine's unscaled time. The mode and both start values are shared state behind one
// mutex. Dates become day numbers and back through a pair of calendar functions, which also serve
// parsing and weekdays.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    long long startEpoch = 0;
    double startUnscaled = 0.0;
};
ClockState& clock() {
    static ClockState s;
    return s;
}

// Days from a civil date in the proleptic Gregorian calendar, by eras of 400 years.
long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969: era 4, year 369 of the era, day 306 of the year.
    // That gives 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March here, so 9 maps to December and 10 to January, which then moves the year on
    // by one.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Without a current engine this is 0, so a fixed clock makes no progress.
double unscaledNow() {
    const Time* t = Engine::currentTime();
    return t ? t->unscaledTime() : 0.0;
}

}  // namespace

long DateTime::daysSinceEpoch() const {
    return daysFromCivil(year, month, day);
}

long long DateTime::epochSeconds() const {
    return static_cast<long long>(daysSinceEpoch()) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromEpochSeconds(long long s) {
    // Rounds down for negative input too: -1 gives day -1 and a rest of 86399, which is 23:59:59.
    long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    long long rest = s - days * 86400;
    DateTime t;
    civilFromDays(static_cast<long>(days), t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    // The remainder can be as low as -6; adding 11 keeps it positive and maps day 0 to 4.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

std::string DateTime::iso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char sep = 0;
    int n = std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &se);
    // Three fields mean a date alone, six add hours and minutes, seven add seconds; other counts
    // are partial input.
    if (n != 3 && n != 6 && n != 7) return std::nullopt;
    if (n > 3 && sep != 'T' && sep != ' ') return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 60)
        return std::nullopt;
    DateTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = se;
    // Round-trip through days to reject dates like 02-31.
    DateTime check = fromEpochSeconds(t.epochSeconds());
    // 2026-02-31 comes back as 03-03 and is rejected. Returning the converted value also fills in
    // dayOfWeek.
    if (check.month != mo || check.day != d) return std::nullopt;
    return check;
}

DateTime LocalClock::now() {
    ClockState& c = clock();
    {
        std::lock_guard lock(c.mutex);
        // The cast drops fractions, so 2.9 s after the start the clock shows 2 s more.
        if (c.fixed)
            return DateTime::fromEpochSeconds(c.startEpoch +
                                              static_cast<long long>(unscaledNow() - c.startUnscaled));
    }
    std::time_t raw = std::time(nullptr);
    std::tm tm{};
    localtime_r(&raw, &tm);
    DateTime t;
    t.year = tm.tm_year + 1900, t.month = tm.tm_mon + 1, t.day = tm.tm_mday;
    t.hour = tm.tm_hour, t.minute = tm.tm_min, t.second = tm.tm_sec, t.dayOfWeek = tm.tm_wday;
    return t;
}

void LocalClock::set(const DateTime& start) {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    c.fixed = true;
    c.startEpoch = start.epochSeconds();
    c.startUnscaled = unscaledNow();
}

void LocalClock::useSystem() {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    c.fixed = false;
}

}  // namespace engine
