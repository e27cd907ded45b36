/*
 * Works out how much distance quiets a positional voice, clamping the distance first so that both
 * curves stay within 0 to 1.
 */
#include "engine/audio/VoiceSettings.h"

#include <algorithm>

namespace engine {

float DistanceGain(const VoiceSettings& settings, const Vec3& listener) {
    if (!settings.spatial) return 1.0f;
    const float minDistance = std::max(settings.minDistance, 1e-3f);
    const float maxDistance = std::max(settings.maxDistance, minDistance);
    const float distance = std::clamp(glm::length(settings.position - listener), minDistance, maxDistance);
    if (settings.rollOff == AudioRollOff::Linear) {
        // Equal limits would divide by zero below.
        if (maxDistance <= minDistance) return 1.0f;
        // Limits 1 and 5 at distance 3 give 0.5.
        return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    }
    return minDistance / distance;
}

}  // namespace engine
