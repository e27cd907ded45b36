#include "engine/ui/Image.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Field("color", &Image::color).Field("raycastTarget", &Image::raycastTarget);
}
TROMBLE_COMPONENT(Image);

}  // namespace engine
