/*
 * Runs a set of scene actions when one particular breakable object breaks. `OnEnable` finds that
 * object beside this component and subscribes to the break event shared by all breakables, and the
 * handler passes only its own break on to `Trigger`. `Trigger` is also a registered operation, so
 * it can run without a break.
 */
#include "game/level/ActionProxy.h"

#include "engine/core/Log.h"
#include "game/level/LevelObjects.h"

namespace tromble {

void ActionProxy::Reflect(engine::TypeBuilder<ActionProxy>& type) {
    type.Field("m_type", &ActionProxy::m_type)
        .Field("m_showObjects", &ActionProxy::m_showObjects)
        .Field("m_hideObjects", &ActionProxy::m_hideObjects)
        .Field("m_playAnimations", &ActionProxy::m_playAnimations)
        .Field("m_customEvents", &ActionProxy::m_customEvents);
    type.Operation("Trigger", &ActionProxy::Trigger).Operation("StartCustomEvents", &ActionProxy::StartCustomEvents);
}
TROMBLE_COMPONENT(ActionProxy);

void ActionProxy::OnEnable() {
    if (m_type != ActionType::DestroyableObject) return;
    dObj = engine::Ref<tromble::DestroyableObject>(GetComponent<tromble::DestroyableObject>());
    if (!dObj) {
        engine::Log::Warning("ActionProxy on '" + name() + "' has no DestroyableObject to listen to");
        return;
    }
    m_breakSubscription = tromble::DestroyableObject::OnDestroy.Subscribe([this](tromble::DestroyableObject& broken) {
        // Compares identity, because the event is raised for other breakables too; without this
        // test any break in the level would trigger the actions.
        if (&broken == dObj.Get()) Trigger();
    });
}

void ActionProxy::OnDisable() { m_breakSubscription.Reset(); }

void ActionProxy::Trigger() {
    // Showing comes before hiding, so an object in both lists ends up hidden. Custom events fire
    // last, when both lists have been applied.
    LevelObjects::SetActive(m_showObjects, true);
    LevelObjects::SetActive(m_hideObjects, false);
    for (const TriggerEvent::AnimationData& clip : m_playAnimations) clip.Play();
    StartCustomEvents();
}

}  // namespace tromble
