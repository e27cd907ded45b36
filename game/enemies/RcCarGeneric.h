#pragma once
/// A toy car whose authored clip drives it: the clip's first action (through `m_animProxy`)
/// plays the catalogue's `Audio_RCCarStart` attached to `rcCar`.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace tromble {

class GenericAnimationProxy;

class RcCarGeneric : public engine::Component {
public:
    engine::Ref<GenericAnimationProxy> m_animProxy;
    engine::Ref<engine::GameObject> rcCar;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// The start sound, attached to the car (nothing without a car).
    void RCSound();

    static void Reflect(engine::TypeBuilder<RcCarGeneric>& type);

private:
    engine::Subscription m_onStart;
};

}  // namespace tromble
