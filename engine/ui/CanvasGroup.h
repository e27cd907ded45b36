#pragma once
/// Settings for a whole UI subtree: an alpha that multiplies every colour below, whether the
/// controls below react (`interactable`) and whether the elements below take pointer hits at all
/// (`blocksRaycasts`). Nested groups multiply their alphas and combine their flags with "and".
#include "engine/content/TypeRegistry.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool WantsUpdates() const override { return false; }
    static void Reflect(TypeBuilder<CanvasGroup>& type);

    /// False when an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
