#pragma once
/// The menu's star total: stars earned so far and the most there are (three per story level).
/// Content: {"type": "StarsIndicator", "m_currentStarsText": "@cur", "m_maxStarsText": "@max"}.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tromble {

class StarsIndicator : public engine::Component {
public:
    engine::Ref<engine::Text> m_currentStarsText;
    engine::Ref<engine::Text> m_maxStarsText;

    bool WantsUpdates() const override { return false; }
    void Start() override { ShowMaxStars(); }
    /// Current text := saved star total; maximum text := 3 × the number of story levels.
    void ShowMaxStars();

    static void Reflect(engine::TypeBuilder<StarsIndicator>& type);
};

}  // namespace tromble
