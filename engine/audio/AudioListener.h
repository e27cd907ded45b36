#pragma once
/// The ear of the world, on the camera's object: after the late updates of every frame the
/// audio system places the listener at this object's world position and rotation. With several
/// enabled listeners, the most recently enabled one hears; with none, the listener stays where
/// it was last put.
#include "engine/content/TypeRegistry.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
