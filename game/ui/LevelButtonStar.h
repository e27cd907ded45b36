#pragma once
/// One star of a level button: the earned look or the empty look.
/// Content: {"type": "LevelButtonStar", "m_active": "@lit", "m_deactive": "@empty"}.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class LevelButtonStar : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_active;
    engine::Ref<engine::GameObject> m_deactive;

    bool WantsUpdates() const override { return false; }
    /// Shows the earned star exactly when `active`, the empty one exactly when not.
    void SetActive(bool active);

    static void Reflect(engine::TypeBuilder<LevelButtonStar>& type);
};

}  // namespace tromble
