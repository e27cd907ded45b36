#pragma once
/// Base of the controls (Button, Slider): the interactable switch and the colour tint of the
/// target graphic for the normal, pressed and disabled looks.
///
/// The look is pressed while a pointer that went down on the control is held and still over it,
/// disabled while the control is not interactable (its own flag, or a CanvasGroup above), normal
/// otherwise. The tint multiplies the graphic's colour, so the authored colour is kept.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    /// The graphic the tint goes to; the first Graphic on the same object when unset.
    Ref<Graphic> targetGraphic;
    Color normalColor = Colors::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Own flag, every CanvasGroup above, and the component active and enabled.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// A pointer that went down on the control is held and over it.
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    /// The fields every control shares, for the Reflect of a derived type.
    template <class T>
    static void ReflectSelectable(TypeBuilder<T>& type) {
        type.Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor);
    }

protected:
    /// Puts the tint for the current look on the target graphic.
    void RefreshTint();

private:
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

}  // namespace engine
