#pragma once
/// Runs once when the app starts, in the "Init" scene: wipes progress on a new progress
/// version, sets the frame rate and input, then hands over to the menu scene.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class Initializer : public engine::Component {
public:
    /// Progress version; a new value wipes all saved progress once.
    int m_version = 3;

    void Start() override;
    void DeleteProgressOnNewVersion();

    static void Reflect(engine::TypeBuilder<Initializer>& type);

private:
    engine::Routine StartupRoutine();
};

}  // namespace tromble
