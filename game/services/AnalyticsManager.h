#pragma once
/// Named custom events for the analytics service. The desktop build has no analytics service:
/// events are written to the log (debug level) so runs can be inspected.
#include <string>

namespace tromble {

class AnalyticsManager {
public:
    static void ReportCustomEvent(const std::string& customEvent);
};

}  // namespace tromble
