/*
 * Registers by name the three event lists, as content fields, and the six relay operations. An
 * operation only invokes its matching event: OnAction001 raises OnAction01, OnCustomEvent001 runs
 * CustomEvent01.
 */
#include "game/player/GenericAnimationProxy.h"

namespace tromble {

void GenericAnimationProxy::Reflect(engine::TypeBuilder<GenericAnimationProxy>& type) {
    type.Field("CustomEvent01", &GenericAnimationProxy::CustomEvent01)
        .Field("CustomEvent02", &GenericAnimationProxy::CustomEvent02)
        .Field("CustomEvent03", &GenericAnimationProxy::CustomEvent03);
    // The plain OnAction events are not among the fields above; code reaches them as public
    // members.
    type.Operation("OnAction001", &GenericAnimationProxy::OnAction001)
        .Operation("OnAction002", &GenericAnimationProxy::OnAction002)
        .Operation("OnAction003", &GenericAnimationProxy::OnAction003)
        .Operation("OnCustomEvent001", &GenericAnimationProxy::OnCustomEvent001)
        .Operation("OnCustomEvent002", &GenericAnimationProxy::OnCustomEvent002)
        .Operation("OnCustomEvent003", &GenericAnimationProxy::OnCustomEvent003);
}
TROMBLE_COMPONENT(GenericAnimationProxy);

}  // namespace tromble
