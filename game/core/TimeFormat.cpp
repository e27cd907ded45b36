#include "game/core/TimeFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tromble {

namespace {

// The clock parts of a duration, as a duration type splits it: days are dropped from the hours,
// hours from the minutes, and so on.
struct Duration {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
    std::int64_t milliseconds;
};

// Rounded to whole milliseconds first, so 59.9996 s reads as a full minute.
Duration ToDuration(float seconds) {
    const double clamped = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    const std::int64_t total = std::llround(clamped * 1000.0);
    return {(total / 3'600'000) % 24, (total / 60'000) % 60, (total / 1000) % 60, total % 1000};
}

std::string TwoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

std::string TimeFormat::GetTimeAsString(float time, bool showMinutes, bool showSeconds, bool showMilliSeconds) {
    const Duration duration = ToDuration(time);
    std::string text;
    if (showMinutes) {
        text += std::to_string(duration.minutes);
        if (showSeconds) {
            text += ":";
        }
    }
    if (showSeconds) {
        text += TwoDigits(duration.seconds);
    }
    if (showMilliSeconds) {
        if (showSeconds) {
            text += ".";
        }
        text += TwoDigits(duration.milliseconds / 10);
    }
    return text;
}

std::string TimeFormat::GetTimeAsString(float seconds, Type type) {
    const Duration duration = ToDuration(seconds);
    switch (type) {
        case Type::Seconds:
            return std::to_string(duration.seconds);
        case Type::Minutes:
            return std::to_string(duration.minutes);
        case Type::Hours:
            return std::to_string(duration.hours);
        case Type::None:
            break;
    }
    return GetTimeAsString(seconds);
}

std::string TimeFormat::GetTimeAsString(float seconds) {
    const Duration duration = ToDuration(seconds);
    return std::to_string(duration.hours) + "h " + std::to_string(duration.minutes) + "m " +
           TwoDigits(duration.seconds) + "s";
}

}  // namespace tromble
