#pragma once
/// One slot of a spinner ring: the 3D label that shows its prize or multiplier.
/// Content: {"type": "SpinnerSlot", "m_text": "@label"} (without m_text the label is looked for
/// on the slot's object, then among its children).
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/render/TextMesh.h"

namespace tromble {

class SpinnerSlot : public engine::Component {
public:
    engine::Ref<engine::TextMesh> m_text;

    bool WantsUpdates() const override { return false; }
    /// Sets the label text.
    void Initialize(const std::string& label);
    /// The label's text (empty without a label).
    std::string Label() const { return m_text ? m_text->text : std::string(); }

    static void Reflect(engine::TypeBuilder<SpinnerSlot>& type);
};

}  // namespace tromble
