/*
 * Requires both a development build and a platform other than a phone, so a development build on
 * Android or iPhone still gives false.
 */
#include "game/core/DebugAids.h"

#include "engine/core/Application.h"

namespace tromble {

bool DebugAids::Active() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    const bool phone = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhone;
    return engine::Application::IsDevelopmentBuild() && !phone;
}

}  // namespace tromble
