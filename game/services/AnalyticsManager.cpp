#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace tromble {

void AnalyticsManager::ReportCustomEvent(const std::string& customEvent) {
    engine::Log::Debug("Analytics event: " + customEvent);
}

}  // namespace tromble
