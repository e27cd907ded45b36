/*
 * Queues a world-space label into the camera pass as a text entry; empty text or the lack of a
 * usable font queues nothing.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderResources.h"

namespace engine {

TROMBLE_COMPONENT(TextMesh);

void TextMesh::Reflect(TypeBuilder<TextMesh>& type) {
    ReflectBase(type);
    type.Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor);
}

void TextMesh::Submit(RenderResources& resources, CameraPass& pass) {
    if (text.empty()) return;
    const Font* drawnFont = resources.FontOr(font);
    if (!drawnFont) return;
    // The anchor splits into two alignments: MiddleRight is 5, so 5 % 3 = 2 gives Right and 5 / 3
    // = 1 gives Middle.
    pass.texts.push_back({drawnFont, text, transform().localToWorldMatrix(), characterSize, color * material.color,
                          HorizontalOf(anchor), VerticalOf(anchor)});
}

}  // namespace engine
