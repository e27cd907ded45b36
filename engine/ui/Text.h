#pragma once
/// A UI text (UTF-8, Simplified Chinese included).
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    Color color = Colors::Black;
    /// Height of a line in reference pixels.
    int fontSize = 32;

    bool WantsUpdates() const override { return false; }
    static void Reflect(TypeBuilder<Text>& type);
};

}  // namespace engine
