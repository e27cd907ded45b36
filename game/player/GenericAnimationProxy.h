#pragma once
/// Relays animation events of a clip authored in the content: three plain notifications that
/// code listens to (attackers, rollers, bosses) and three event lists bound in the content.
#include "engine/content/EventList.h"
#include "engine/core/Event.h"

namespace tromble {

class GenericAnimationProxy : public engine::Component {
public:
    engine::Event<GenericAnimationProxy> OnAction01;
    engine::Event<GenericAnimationProxy> OnAction02;
    engine::Event<GenericAnimationProxy> OnAction03;
    engine::EventList CustomEvent01;
    engine::EventList CustomEvent02;
    engine::EventList CustomEvent03;

    bool WantsUpdates() const override { return false; }

    void OnAction001() { OnAction01.Invoke(); }
    void OnAction002() { OnAction02.Invoke(); }
    void OnAction003() { OnAction03.Invoke(); }
    void OnCustomEvent001() { CustomEvent01.Invoke(); }
    void OnCustomEvent002() { CustomEvent02.Invoke(); }
    void OnCustomEvent003() { CustomEvent03.Invoke(); }

    static void Reflect(engine::TypeBuilder<GenericAnimationProxy>& type);
};

}  // namespace tromble
