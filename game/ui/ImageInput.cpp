/*
 * Turns pointer events on a UI area into steering input, with all four handlers going through Hold
 * to the current player car.
 */
#include "game/ui/ImageInput.h"

#include "game/racing/PlayerCar.h"

namespace tromble {

void ImageInput::Reflect(engine::TypeBuilder<ImageInput>& type) { type.Field("m_direction", &ImageInput::m_direction); }
TROMBLE_COMPONENT(ImageInput);

void ImageInput::OnPointerDown(const engine::PointerEventData&) { Hold(true); }
void ImageInput::OnPointerUp(const engine::PointerEventData&) { Hold(false); }
void ImageInput::OnPointerEnter(const engine::PointerEventData&) { Hold(true); }
void ImageInput::OnPointerExit(const engine::PointerEventData&) { Hold(false); }

void ImageInput::Hold(bool held) const {
    PlayerCar* car = PlayerCar::Instance();
    // Without a car the input is dropped, not stored for a later one.
    if (!car) return;
    if (held) car->OnInputDown(m_direction);
    else car->OnInputUp(m_direction);
}

}  // namespace tromble
