#include "HeadlessFrontEnd.h"

#include <string>

#include "engine/core/Log.h"

namespace tromble::app {

bool HeadlessFrontEnd::SaveScreenshot(const char* path) {
    engine::Log::Error(std::string("Screenshot '") + path + "': nothing is drawn in this build");
    return false;
}

}  // namespace tromble::app
