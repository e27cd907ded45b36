#pragma once
/// A UI image: a coloured (optionally sprite-filled) rectangle of a canvas.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"

namespace engine {

class Image : public Component {
public:
    Color color = Colors::White;
    /// Whether the image takes pointer hits (and so blocks what lies under it).
    bool raycastTarget = true;

    bool WantsUpdates() const override { return false; }
    static void Reflect(TypeBuilder<Image>& type);
};

}  // namespace engine
