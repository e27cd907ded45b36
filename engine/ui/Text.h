#pragma once
/// A UI text (UTF-8, Simplified Chinese included), laid out in its rectangle by the renderer's
/// text layout.
#include <memory>
#include <string>

#include "engine/content/EnumTraits.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = Colors::Black; }

    std::string text;
    /// Em size in canvas units (reference pixels).
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines that would be wider than the rectangle.
    bool wrap = true;
    /// The font to draw with; the default font when unset.
    std::shared_ptr<Font> font;

    static void Reflect(TypeBuilder<Text>& type);

    /// The font used by texts that set none (the application sets it at start-up).
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& DefaultFont();
    /// `font`, else the default font, else null.
    const Font* ResolvedFont() const;

    /// Size and alignment for drawing at `pixelsPerUnit` screen pixels per canvas unit.
    TextStyle StyleAt(float pixelsPerUnit) const;
    /// Width of the widest line and height of all lines in canvas units, wrapped at `maxWidth`
    /// when it is finite. Zero without a font.
    Vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::infinity()) const;
};

}  // namespace engine

TROMBLE_ENUM(engine::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
             {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8});
