/*
 * Answers whether the controls on an object may react, by walking from it up to the root and
 * stopping at the first enabled group with interactable off; without one the answer is true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
TROMBLE_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
