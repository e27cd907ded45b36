/*
 * Keeps two views of the same level pointers, a hash map for lookup and a vector for order.
 */
#include "game/progress/LevelDefinitionsMap.h"

#include "engine/core/Log.h"

namespace tromble {

void LevelDefinitionsMap::Add(const LevelDefinition& level) {
    if (!m_byScene.emplace(level.Scene, &level).second) {
        engine::Log::Error("Duplicate level scene found: " + level.Scene);
        return;
    }
    // Reached only after a successful insert, so both containers hold the same levels.
    m_ordered.push_back(&level);
}

const LevelDefinition* LevelDefinitionsMap::Find(std::string_view scene) const {
    const auto found = m_byScene.find(std::string(scene));
    return found == m_byScene.end() ? nullptr : found->second;
}

}  // namespace tromble
