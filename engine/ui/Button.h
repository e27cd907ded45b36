#pragma once
/// A tappable control: a click (press and release on it) runs `onClick` while it is interactable:
/// the calls authored in content first, then the listeners code added.
#include "engine/content/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    static void Reflect(TypeBuilder<Button>& type);

    /// A tap from code: runs `onClick` exactly as a tap on the button would (nothing while the
    /// button is not interactable or not active).
    void Click();

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
