#pragma once
/// Switches a toaster on rails: becoming enabled turns it on (`InitializeToaster`), becoming
/// disabled after that shuts it down (`ShutdownToaster`). Levels enable it when the player comes
/// into view of the toaster and disable it to defeat the toaster.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class ToasterRailsEnemy;

class ToasterInitializer : public engine::Component {
public:
    engine::Ref<ToasterRailsEnemy> toasterScript;
    /// Whether it has turned the toaster on (run time).
    bool hasActivated = false;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ToasterInitializer>& type);
};

}  // namespace tromble
