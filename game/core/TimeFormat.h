#pragma once
/// Play times and wait times as text, for the racing and challenge timers and the spinner's
/// countdown.
#include <string>

namespace tromble {

class TimeFormat {
public:
    /// Which part of a duration to write.
    enum class Type {
        None = 0,     ///< the long form "1h 2m 05s"
        Hours = 1,    ///< hours part, 0-23
        Minutes = 2,  ///< minutes part, 0-59
        Seconds = 3,  ///< seconds part, 0-59
    };

    /// `time` seconds as a stopwatch text such as "1:15.50": the minutes part (0-59, at least one
    /// digit) when `showMinutes`, followed by ":" when the seconds follow; the seconds part (two
    /// digits) when `showSeconds`; hundredths (two digits, after "." only when the seconds were
    /// written) when `showMilliSeconds`. The duration is first rounded to whole milliseconds.
    /// Negative and non-finite times read as 0.
    static std::string GetTimeAsString(float time, bool showMinutes, bool showSeconds, bool showMilliSeconds);

    /// One part of a duration of `seconds` with at least one digit, or the long form for
    /// `Type::None` (and for a value that names no part).
    static std::string GetTimeAsString(float seconds, Type type);

    /// The long form of a duration of `seconds`: hours part (0-23), "h ", minutes, "m ", seconds
    /// with two digits, "s"; 3725 gives "1h 2m 05s".
    static std::string GetTimeAsString(float seconds);
};

}  // namespace tromble
