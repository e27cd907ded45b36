/*
 * Registers the frame's m_type so that content can set which highlight it belongs to.
 */
#include "game/spinner/SpinnerHighlighter.h"

namespace tromble {

void SpinnerHighlighter::Reflect(engine::TypeBuilder<SpinnerHighlighter>& type) {
    type.Field("m_type", &SpinnerHighlighter::m_type);
}
TROMBLE_COMPONENT(SpinnerHighlighter);

}  // namespace tromble
