#pragma once
/// Writes a text field of a page that content may leave empty: an unset reference is skipped.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace tromble {

inline void SetOptionalText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* field = text.Get()) field->text = value;
}

}  // namespace tromble
