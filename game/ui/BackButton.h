#pragma once
/// On a button: the back key (Escape, which the device's back key delivers) clicks the button,
/// exactly as a tap would, unless `overlapRect` is an active panel lying over this button.
/// Read every frame while the button's object is active.
/// Content: {"type": "BackButton", "overlapRect": "@shopPanel"}.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tromble {

class BackButton : public engine::Component {
public:
    /// A panel that, while active and overlapping this button, keeps the back key from it.
    engine::Ref<engine::RectTransform> overlapRect;

    void Update() override;
    /// Clicks the Button on this object, when it has an enabled one and no active panel of
    /// `overlapRect` overlaps it (both rects in their own local coordinates).
    void PressedBackButton();

    static void Reflect(engine::TypeBuilder<BackButton>& type);

private:
    bool CoveredByOverlap() const;
};

}  // namespace tromble
