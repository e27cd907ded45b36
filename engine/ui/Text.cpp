#include "engine/ui/Text.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text).Field("color", &Text::color).Field("fontSize", &Text::fontSize);
}
TROMBLE_COMPONENT(Text);

}  // namespace engine
