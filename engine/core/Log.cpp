/*
 * Counts, filters and delivers log lines through one process-wide state. Log::Write counts a line,
 * drops it if it is below the minimum level, then prints it and passes it to the listeners.
 * ScopedLogCapture is one such listener, which lowers the minimum while it lives and puts the old
 * one back when it ends.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool printToStderr = true;
    std::shared_ptr<detail::Listeners<LogLevel, const std::string&>> listeners =
        std::make_shared<detail::Listeners<LogLevel, const std::string&>>();
    // Indexed by the numeric value of LogLevel, 0 to 3, so a further level needs a larger array.
    std::array<std::uint64_t, 4> counts{};
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// The match is exact and case-sensitive: "Info" returns false and leaves `level` untouched.
bool ParseLogLevel(std::string_view text, LogLevel& level) {
    static constexpr std::array<std::pair<std::string_view, LogLevel>, 4> names{{{"debug", LogLevel::Debug},
                                                                                 {"info", LogLevel::Info},
                                                                                 {"warning", LogLevel::Warning},
                                                                                 {"error", LogLevel::Error}}};
    for (const auto& [name, value] : names) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& state = State();
    // Counted before the filter, so a Debug line under the default Info minimum still raises its
    // count.
    ++state.counts[static_cast<int>(level)];
    if (level < state.minimum) return;
    if (state.printToStderr) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    }
    state.listeners->Invoke(level, message);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }
void Log::SetPrintToStderr(bool print) { State().printToStderr = print; }

Subscription Log::Subscribe(Listener listener) {
    const auto& listeners = State().listeners;
    return Subscription(listeners, listeners->Add(std::move(listener)));
}

std::uint64_t Log::Count(LogLevel level) { return State().counts[static_cast<int>(level)]; }
void Log::ResetCounters() { State().counts = {}; }

ScopedLogCapture::ScopedLogCapture(LogLevel minimum) : m_minimum(minimum), m_previousMinimum(Log::MinimumLevel()) {
    // The global level is only lowered, never raised. A capture at Warning while the minimum is
    // Info leaves Info lines flowing to other listeners, and the callback drops them for this one.
    if (minimum < m_previousMinimum) Log::SetMinimumLevel(minimum);
    m_subscription = Log::Subscribe([this](LogLevel level, const std::string& text) {
        if (level >= m_minimum) m_lines.push_back({level, text});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // The old level is restored whatever was set in between, so nested captures must end in
    // reverse order of creation.
    m_subscription.Reset();
    Log::SetMinimumLevel(m_previousMinimum);
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : m_lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool ScopedLogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : m_lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int ScopedLogCapture::CountAt(LogLevel level) const {
    int count = 0;
    for (const auto& line : m_lines)
        if (line.level == level) ++count;
    return count;
}

}  // namespace engine
