#pragma once
/// Levels by scene name, remembering the order they were added in.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/progress/LevelDefinition.h"

namespace tromble {

/// Holds pointers to levels owned elsewhere. Enumeration runs in insertion order.
class LevelDefinitionsMap {
public:
    using const_iterator = std::vector<const LevelDefinition*>::const_iterator;

    /// Adds `level` under its `Scene`. A scene name already in the map logs an error and the
    /// level is not added (the first one stays).
    void Add(const LevelDefinition& level);
    /// The level whose scene is `scene`, or none.
    const LevelDefinition* Find(std::string_view scene) const;

    std::size_t Size() const { return m_ordered.size(); }
    const_iterator begin() const { return m_ordered.begin(); }
    const_iterator end() const { return m_ordered.end(); }

private:
    std::vector<const LevelDefinition*> m_ordered;
    std::unordered_map<std::string, const LevelDefinition*> m_byScene;
};

}  // namespace tromble
