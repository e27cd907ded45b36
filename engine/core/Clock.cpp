/*
 * Supplies the time in whole seconds and turns it into UTC text and back. One process-wide
 * override, while set, is what UtcNow returns, so time stands still until it is replaced or
 * removed.
 */
#include "engine/core/Clock.h"

#include <cstdio>

namespace engine {
namespace {
std::optional<UtcTime>& Override() {
    static std::optional<UtcTime> time;
    return time;
}
}  // namespace

UtcTime Clock::UtcNow() {
    if (Override()) return *Override();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void Clock::SetOverride(std::optional<UtcTime> time) { Override() = time; }

std::string Clock::Format(UtcTime time) {
    // Flooring rounds towards the past, so the time of day is never negative: one second before
    // 1970 gives 1969-12-31 and 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss clock(time - days);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<UtcTime> Clock::Parse(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    char zone = 0;
    int consumed = 0;
    // The seven conversions are six numbers and the zone letter; %n is not counted. It stores the
    // characters read, so a trailing space after the 20-character form gives 20 against a size of
    // 21 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c%n", &year, &month, &day, &hour, &minute, &second, &zone,
                    &consumed) != 7 ||
        zone != 'Z' || consumed != static_cast<int>(text.size()))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // The date check refuses days such as 30 February. The tests below zero are needed because %2d
    // accepts a sign, as in "-1".
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

}  // namespace engine
