#pragma once
/// Button actions for developers: `DeleteProgress()` wipes all progress and restarts the game
/// (development runs only, see DebugAids).
#include "engine/content/TypeRegistry.h"

namespace tromble {

class DebugFunctions : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void DeleteProgress();

    static void Reflect(engine::TypeBuilder<DebugFunctions>& type);
};

}  // namespace tromble
