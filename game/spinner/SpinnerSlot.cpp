/*
 * Puts a given string on a slot's 3D text; a text found by searching is kept in m_text, so later
 * calls skip the search.
 */
#include "game/spinner/SpinnerSlot.h"

#include "engine/core/Log.h"

namespace tromble {

void SpinnerSlot::Reflect(engine::TypeBuilder<SpinnerSlot>& type) { type.Field("m_text", &SpinnerSlot::m_text); }
TROMBLE_COMPONENT(SpinnerSlot);

void SpinnerSlot::Initialize(const std::string& label) {
    if (!m_text) m_text = GetComponent<engine::TextMesh>();
    if (!m_text) m_text = GetComponentInChildren<engine::TextMesh>();
    if (!m_text) {
        engine::Log::Warning("SpinnerSlot '" + name() + "' has no text label");
        return;
    }
    m_text->text = label;
}

}  // namespace tromble
