#pragma once
/// The root component of a playable character model. The character library refers to models
/// through templates whose root carries it; the walking figure builds its model from one of
/// them. It holds the model's name, its lean limit and its blob-shadow objects.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace tromble {

class Character : public engine::Component {
public:
    /// Largest sideways lean while walking, degrees.
    float m_stepTilt = 7.0f;
    /// Blob-shadow objects of the model.
    std::vector<engine::Ref<engine::GameObject>> m_shadowProjectors;
    /// The character's display name.
    std::string m_name;

    bool WantsUpdates() const override { return false; }

    /// For menu displays: the shadow objects are hidden.
    void InitializeMenu();
    /// In a level: every shadow object is detached from the model (keeping its world pose) so
    /// the model's lean and squash do not tilt it, and shown.
    void InitializeIngame();
    /// Shows or hides every shadow object.
    void SetShadowProjectorVisibility(bool visible);

    static void Reflect(engine::TypeBuilder<Character>& type);
};

}  // namespace tromble
