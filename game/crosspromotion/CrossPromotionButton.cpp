/*
 * Holds the address given through SetTexts until OnClick opens it in the platform's way, after
 * checking what kind of link it is.
 */
#include "game/crosspromotion/CrossPromotionButton.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace Quillfen::CrossPromotion {

void CrossPromotionButton::Reflect(engine::TypeBuilder<CrossPromotionButton>& type) {
    type.Field("m_text", &CrossPromotionButton::m_text);
    type.Operation("OnClick", &CrossPromotionButton::OnClick);
}
TROMBLE_COMPONENT(CrossPromotionButton);

void CrossPromotionButton::SetTexts(const std::string& text, const std::string& url) {
    if (m_text) m_text->text = text;
    m_url = url;
}

void CrossPromotionButton::OnClick() {
    // The address can come straight from the downloaded feed, so its scheme is checked at the
    // moment of opening.
    if (!engine::UrlOpener::IsWebLink(m_url)) {
        engine::Log::Warning("Cross promotion link '" + m_url + "' is not an http or https page: not opened");
        return;
    }
    engine::UrlOpener::OpenUrl(m_url);
}

}  // namespace Quillfen::CrossPromotion
