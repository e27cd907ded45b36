/*
 * Plays one sound on the car each time the clip's first action arrives while the component is
 * enabled.
 */
#include "game/enemies/RcCarGeneric.h"

#include "engine/core/Transform.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/GenericAnimationProxy.h"
#include "game/player/SharedSound.h"

namespace tromble {

void RcCarGeneric::Reflect(engine::TypeBuilder<RcCarGeneric>& type) {
    type.Field("m_animProxy", &RcCarGeneric::m_animProxy).Field("rcCar", &RcCarGeneric::rcCar);
}
TROMBLE_COMPONENT(RcCarGeneric);

void RcCarGeneric::OnEnable() {
    // The proxy is an assigned reference, not searched for in the children; without one nothing is
    // subscribed and the car stays silent.
    if (GenericAnimationProxy* proxy = m_animProxy.Get())
        m_onStart = proxy->OnAction01.Subscribe([this] { RCSound(); });
}

void RcCarGeneric::OnDisable() { m_onStart = {}; }

void RcCarGeneric::RCSound() {
    if (engine::GameObject* car = rcCar.Get())
        SharedSound::PlayAttached(&MyAudioManager::Audio_RCCarStart, car->transform(), false);
}

}  // namespace tromble
