/*
 * Empties a frame's passes and overlay, leaving its other fields untouched.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

void FrameData::Clear() {
    passes.clear();
    overlay.clear();
}

}  // namespace engine
