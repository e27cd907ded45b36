/*
 * Appends custom events to a local file, one JSON object per line. ReportCustomEvent passes both
 * values through JsonString, so a quote or line break in an event name cannot split or spoil its
 * line. Callers get no result: a missing path ends the call quietly, and a failed write leaves a
 * warning.
 */
#include "game/services/AnalyticsManager.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace tromble {

std::string AnalyticsManager::JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void AnalyticsManager::ReportCustomEvent(const std::string& customEvent) {
    engine::Log::Debug("Analytics event: " + customEvent);
    if (engine::Application::PersistentDataPath().empty()) return;
    const auto path = engine::DataFolder::FilePath(kFileName);
    if (!path) return;
    std::ofstream file(*path, std::ios::app | std::ios::binary);
    const std::string line = "{\"time\": " + JsonString(engine::Clock::Format(engine::Clock::UtcNow())) +
                             ", \"event\": " + JsonString(customEvent) + "}\n";
    // This also catches a file that could not be opened, since writing to its stream fails as
    // well.
    if (!(file << line)) engine::Log::Warning("Analytics: could not write " + path->string());
}

}  // namespace tromble
