/*
 * Opens like any Popup and then fills its item view from CrossPromotion's random pick, which here
 * may be an item of any Type.
 */
#include "game/crosspromotion/CrossPromotionInterstitial.h"

#include "game/crosspromotion/CrossPromotion.h"
#include "game/crosspromotion/ItemView.h"

namespace Quillfen::CrossPromotion {

void CrossPromotionInterstitial::Reflect(engine::TypeBuilder<CrossPromotionInterstitial>& type) {
    ReflectPopup(type);
    type.Field("m_crossPromotionItem", &CrossPromotionInterstitial::m_crossPromotionItem);
}
TROMBLE_COMPONENT(CrossPromotionInterstitial);

void CrossPromotionInterstitial::Open() {
    Popup::Open();
    Initialize();
}

void CrossPromotionInterstitial::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    const ItemData* item = CrossPromotion::GetRandomPromoItem(false);
    // The pick is null while no feed is loaded; the view then keeps the look it has from content.
    if (item && m_crossPromotionItem) FillItemView(*m_crossPromotionItem, *item);
}

}  // namespace Quillfen::CrossPromotion
