#include "game/level/KeepRotation.h"

#include "engine/core/Transform.h"

namespace tromble {

TROMBLE_COMPONENT(KeepRotation);

void KeepRotation::Start() { m_orig = transform().eulerAngles(); }

// After the updates, so that a parent turned during this frame's updates is already undone
// before the frame is drawn.
void KeepRotation::LateUpdate() { transform().SetEulerAngles(m_orig); }

}  // namespace tromble
