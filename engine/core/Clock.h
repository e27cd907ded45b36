#pragma once
/// Wall-clock UTC time for the game's timers, with a text form that round-trips exactly
/// ("2026-12-23T09:30:05Z"), and an override so tests can set the time.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

using UtcTime = std::chrono::sys_seconds;

class Clock {
public:
    /// Now, in whole seconds (or the override).
    static UtcTime UtcNow();
    /// Replaces the clock for tests; std::nullopt restores the system clock.
    static void SetOverride(std::optional<UtcTime> time);
    static std::string Format(UtcTime time);
    /// Parses the Format() text; nothing for any other text.
    static std::optional<UtcTime> Parse(const std::string& text);
};

}  // namespace engine
