#pragma once
/// Engine log: English lines with a level, written to stderr and handed to listeners
/// (the on-screen log, the run report's error counter, tests that assert on messages).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// Parses "debug", "info", "warning" or "error"; returns false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, const std::string& message);

    /// Lines below this level are neither printed nor passed to listeners. Default: Info.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Turns printing to stderr on or off (listeners are still called). Default: on.
    static void SetPrintToStderr(bool print);

    /// Listeners are called in the order they were added, for every line that passes the level,
    /// while their subscription lives.
    [[nodiscard]] static Subscription Subscribe(Listener listener);

    /// Lines written at each level since start (or since ResetCounters), whether printed or not.
    static std::uint64_t Count(LogLevel level);
    static void ResetCounters();
};

/// Collects log lines while it lives; handy in tests to assert that a message was logged.
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(LogLevel minimum = LogLevel::Debug);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int CountAt(LogLevel level) const;
    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
    LogLevel m_minimum;
    LogLevel m_previousMinimum;
    Subscription m_subscription;
};

}  // namespace engine
