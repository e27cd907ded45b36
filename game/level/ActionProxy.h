#pragma once
/// Turns the break of the breakable object on its own object into actions: objects shown and
/// hidden, clips played, custom events fired.
///
/// Rules:
/// - While enabled with type `DestroyableObject` it listens to the break notification and acts
///   when the object that broke is the DestroyableObject on its own object (`dObj`); breaks of
///   other objects are not its business.
/// - `Trigger()`: shows `m_showObjects`, hides `m_hideObjects`, plays `m_playAnimations`, fires
///   `m_customEvents`.
#include <vector>

#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "game/level/DestroyableObject.h"
#include "game/level/TriggerEvent.h"

namespace tromble {

class ActionProxy : public engine::Component {
public:
    enum class ActionType { DestroyableObject = 0 };

    ActionType m_type = ActionType::DestroyableObject;
    std::vector<engine::Ref<engine::GameObject>> m_showObjects;
    std::vector<engine::Ref<engine::GameObject>> m_hideObjects;
    std::vector<TriggerEvent::AnimationData> m_playAnimations;
    engine::EventList m_customEvents;
    /// The breakable object it listens to (runtime).
    engine::Ref<tromble::DestroyableObject> dObj;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void Trigger();
    void StartCustomEvents() { m_customEvents.Invoke(); }

    static void Reflect(engine::TypeBuilder<ActionProxy>& type);

private:
    engine::Subscription m_breakSubscription;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::ActionProxy::ActionType, DestroyableObject);
