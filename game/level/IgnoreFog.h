#pragma once
/// On a camera: the scene's fog is off while this camera draws. Just before the camera renders
/// the fog state is remembered and fog switched off; just after, the state is restored.
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace tromble {

class IgnoreFog : public engine::Component {
public:
    /// Runtime: whether fog was on before this camera drew.
    bool revertFogState = true;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Subscription m_preRender;
    engine::Subscription m_postRender;
};

}  // namespace tromble
