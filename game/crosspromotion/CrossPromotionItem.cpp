/*
 * Fills the view of one promoted game and adds its link buttons side by side. Each CreateButton
 * call makes a button from the template, places it by the running count m_buttons and hands it its
 * label and address.
 */
#include "game/crosspromotion/CrossPromotionItem.h"

#include "engine/ui/RectTransform.h"

namespace Quillfen::CrossPromotion {

void CrossPromotionItem::Reflect(engine::TypeBuilder<CrossPromotionItem>& type) {
    type.Field("m_imagePlaceHolder", &CrossPromotionItem::m_imagePlaceHolder)
        .Field("m_title", &CrossPromotionItem::m_title)
        .Field("m_description", &CrossPromotionItem::m_description)
        .Field("m_buttonPrefab", &CrossPromotionItem::m_buttonPrefab)
        .Field("m_buttonContainer", &CrossPromotionItem::m_buttonContainer);
}
TROMBLE_COMPONENT(CrossPromotionItem);

void CrossPromotionItem::SetTexts(const std::string& title, const std::string& desc) {
    if (m_title) m_title->text = title;
    if (m_description) m_description->text = desc;
}

void CrossPromotionItem::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (!m_imagePlaceHolder || !sprite) return;
    m_imagePlaceHolder->sprite = std::move(sprite);
    m_imagePlaceHolder->color = engine::Colors::White;
}

void CrossPromotionItem::CreateButton(const std::array<std::string, 2>& strings) {
    engine::Transform* container = m_buttonContainer ? &m_buttonContainer->transform() : &transform();
    CrossPromotionButton* button = engine::Instantiate(m_buttonPrefab, container->position(), engine::IdentityQuat(),
                                                       container);
    // Leaving before the count goes up means a button that could not be made takes no place in the
    // row.
    if (!button) return;
    button->transform().SetLocalScale(engine::Vec3(1.0f));
    // The offset of half a step centres a pair of buttons: the first sits at (0 - 0.5) * 190 = -95
    // and the second at 95. A third would land at 285.
    if (auto* rect = button->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({(m_buttons - 0.5f) * kButtonSpacing, 0.0f});
    ++m_buttons;
    button->SetTexts(strings[0], strings[1]);
}

}  // namespace Quillfen::CrossPromotion
