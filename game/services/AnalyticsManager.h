#pragma once
/// Named custom events for the analytics service. The desktop has no analytics service and
/// sends nothing anywhere: each event is appended as one JSON line, {"time": UTC, "event": name},
/// to "analytics.jsonl" in the data folder (nothing is written without a data folder), and
/// written to the log at debug level.
#include <string>

namespace tromble {

class AnalyticsManager {
public:
    /// The events file inside the data folder.
    inline static const std::string kFileName = "analytics.jsonl";

    static void ReportCustomEvent(const std::string& customEvent);
    /// `text` as a JSON string literal, quotes included.
    static std::string JsonString(const std::string& text);
};

}  // namespace tromble
