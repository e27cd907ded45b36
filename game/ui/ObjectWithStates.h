#pragma once
/// Two looks of one thing, ready and not ready (a pay button that can or cannot be afforded, a
/// video button with or without a video): SetReadiness shows the objects of one list and hides
/// those of the other.
/// Content: {"type": "ObjectWithStates", "m_stateReadyObjects": ["@ready"], "m_stateNotReadyObjects": ["@greyed"]}
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace tromble {

class ObjectWithStates : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> m_stateReadyObjects;
    std::vector<engine::Ref<engine::GameObject>> m_stateNotReadyObjects;

    bool WantsUpdates() const override { return false; }
    /// Every ready object becomes active exactly when `ready`, every not-ready one exactly when not.
    void SetReadiness(bool ready);

    static void Reflect(engine::TypeBuilder<ObjectWithStates>& type);
};

}  // namespace tromble
