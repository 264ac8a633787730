/*
 * Converts between calendar fields and a count of local seconds, the only thing a DateTime stores.
 * The getters split that count into a day and a time of day on each call, and the text functions
 * build on the getters and FromCivil.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

using namespace std::chrono;

// Does not check its fields; Parse does so before calling. The time parts are added as durations,
// so hour 24 becomes midnight of the next day.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    DateTime d;
    d.value = local_days{ymd} + hours{hour} + minutes{minute} + seconds{second};
    return d;
}

// floor rounds down even before 1970: 1969-12-31T23:00 is -3600 s, which floors to day -1 and
// leaves 82800 s, or 23 hours, for Hms.
static year_month_day Ymd(local_seconds v) {
    return year_month_day{floor<days>(v)};
}
static hh_mm_ss<seconds> Hms(local_seconds v) {
    return hh_mm_ss<seconds>{v - floor<days>(v)};
}

int DateTime::Year() const {
    return int(Ymd(value).year());
}
int DateTime::Month() const {
    return int(unsigned(Ymd(value).month()));
}
int DateTime::Day() const {
    return int(unsigned(Ymd(value).day()));
}
int DateTime::Hour() const {
    return int(Hms(value).hours().count());
}
int DateTime::Minute() const {
    return int(Hms(value).minutes().count());
}
int DateTime::Second() const {
    return int(Hms(value).seconds().count());
}

DateTime DateTime::Date() const {
    DateTime d;
    d.value = floor<days>(value);
    return d;
}

DateTime DateTime::AddSeconds(double s) const {
    DateTime d;
    // Fractions round down, not towards zero: 1.9 adds 1 second and -0.5 takes 1 away.
    d.value = value + seconds{static_cast<long long>(::floor(s))};
    return d;
}

// Counts full 24-hour spans, not changes of date: from 23:00 to 01:00 the next day is 0.
int DateTime::DaysUntil(const DateTime& later) const {
    auto diff = later.value - value;
    return static_cast<int>(diff / days{1});  // integer division truncates towards zero
}

std::string DateTime::ToDateString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", Year(), Month(), Day());
    return buf;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char tail = 0;
    // tail is filled only if something follows the minutes. "2024-05-01T12:30:15" therefore gives
    // 6 and is refused.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &y, &mo, &d, &h, &mi, &tail);
    if (n != 3 && n != 5) return std::nullopt;
    // Three fields also match "2024-05-01x" or "2024-5-1"; the length check refuses both.
    if (n == 3 && text.size() != 10) return std::nullopt;
    auto ymd = year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                              std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, 0);
}

DateTime DateTime::SystemNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0.
    return FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace engine
