/*
 * Registers the image's content fields and crops a partly filled image by taking the same fraction
 * off its screen and texture rectangles, so the picture is cut off at the fill edge, not squeezed.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::spriteName)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin);
}
TROMBLE_COMPONENT(Image);

void Image::ApplyFill(RectF& screenRect, RectF& uv) const {
    if (type != ImageType::Filled) return;
    const float amount = Clamp01(fillAmount);
    const bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        // With width 200 and amount 0.25 the cut is 150 and 50 remains: filled from the right
        // edge, x moves 150 to the right; from the left edge, x stays.
        const float cut = screenRect.width * (1.0f - amount);
        const float uvCut = uv.width * (1.0f - amount);
        if (fromFar) {
            screenRect.x += cut;
            uv.x += uvCut;
        }
        screenRect.width -= cut;
        uv.width -= uvCut;
    } else {
        // Screen y points up, texture y down: growing from the bottom keeps the texture's bottom.
        const float cut = screenRect.height * (1.0f - amount);
        const float uvCut = uv.height * (1.0f - amount);
        if (fromFar) screenRect.y += cut;
        else uv.y += uvCut;
        screenRect.height -= cut;
        uv.height -= uvCut;
    }
}

}  // namespace engine
