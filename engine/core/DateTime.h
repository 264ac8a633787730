#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// A local (zone-less) date and time, to the second.
struct DateTime {
    std::chrono::local_seconds value{};

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const;  // midnight of the same day
    DateTime AddSeconds(double seconds) const;
    // Whole days from this to later, truncated towards zero (negative when later is earlier).
    int DaysUntil(const DateTime& later) const;
    std::string ToDateString() const;  // "yyyy-MM-dd"
    std::string ToString() const;      // "yyyy-MM-ddTHH:MM:SS"
    // "yyyy-MM-dd" or "yyyy-MM-ddTHH:MM"; none when it does not parse or names no real date.
    static std::optional<DateTime> Parse(const std::string& text);
    // The machine's local time now.
    static DateTime SystemNow();

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
