#pragma once
/// A link button of a promoted game: its label and the page it opens (only http and https
/// pages are ever opened).
/// Content: {"type": "CrossPromotionButton", "m_text": "@label"}; its button calls OnClick.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Quillfen::CrossPromotion {

class CrossPromotionButton : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;
    std::string m_url;

    bool WantsUpdates() const override { return false; }
    void SetTexts(const std::string& text, const std::string& url);
    void OnClick();

    static void Reflect(engine::TypeBuilder<CrossPromotionButton>& type);
};

}  // namespace Quillfen::CrossPromotion
