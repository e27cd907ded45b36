#pragma once
/// Frame-rate display for developers (development runs only, see DebugAids): writes "FPS: "
/// and 1 / frame time, rounded, with thousands separators, into the UI text on its object, every
/// `m_updateInterval` seconds (scaled) for as long as the object lives. Outside development
/// runs the text is left empty.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"

namespace tromble {

class FPSPrinter : public engine::Component {
public:
    float m_updateInterval = 0.1f;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// "FPS: 1,234" for a frame of `frameSeconds`.
    static std::string Caption(float frameSeconds);

    static void Reflect(engine::TypeBuilder<FPSPrinter>& type);

private:
    engine::Routine PrintRoutine();
};

}  // namespace tromble
