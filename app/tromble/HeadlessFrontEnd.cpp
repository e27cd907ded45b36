/*
 * Refuses screenshots by logging the requested path, which must not be null, as an error.
 */
#include "HeadlessFrontEnd.h"

#include <string>

#include "engine/core/Log.h"

namespace tromble::app {

bool HeadlessFrontEnd::SaveScreenshot(const char* path) {
    engine::Log::Error(std::string("Screenshot '") + path + "': headless runs draw nothing");
    return false;
}

}  // namespace tromble::app
