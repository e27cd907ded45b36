#pragma once
/// A UI text (UTF-8, Simplified Chinese included), laid out in its rectangle by the renderer's
/// text layout.
#include <memory>
#include <string>

#include "engine/content/EnumTraits.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

class Text : public Graphic {
public:
    Text() { color = Colors::Black; }

    std::string text;
    /// Em size in canvas units (reference pixels).
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines that would be wider than the rectangle.
    bool wrap = true;
    /// The font to draw with; Font::Default() when unset.
    std::shared_ptr<Font> font;

    static void Reflect(TypeBuilder<Text>& type);

    /// `font`, else the default font, else null.
    const Font* ResolvedFont() const;

    /// Size and alignment for drawing at `pixelsPerUnit` screen pixels per canvas unit.
    TextStyle StyleAt(float pixelsPerUnit) const;
    /// Width of the widest line and height of all lines in canvas units, wrapped at `maxWidth`
    /// when it is finite. Zero without a font.
    Vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::infinity()) const;
};

}  // namespace engine
