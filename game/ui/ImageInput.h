#pragma once
/// A steering area of the racing controls: a UI image that holds one steering direction of
/// the player's car. Press and pointer enter hold it, release and pointer exit let it go, so a
/// finger sliding from one area onto the other switches the steering.
/// Content: {"type": "ImageInput", "m_direction": "Left"} beside an Image that takes pointers.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "game/racing/Direction.h"

namespace tromble {

class ImageInput : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    Direction m_direction = Direction::Straight;

    bool WantsUpdates() const override { return false; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<ImageInput>& type);

private:
    void Hold(bool held) const;
};

}  // namespace tromble
