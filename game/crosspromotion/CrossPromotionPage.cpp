/*
 * Chooses between the online and offline content at each opening and builds the list of games
 * once. Open reports the event, opens the popup and calls Initialize, which reads
 * CrossPromotion::Feed and creates one item view for each game that may be shown.
 */
#include "game/crosspromotion/CrossPromotionPage.h"

#include "engine/ui/RectTransform.h"
#include "game/crosspromotion/CrossPromotion.h"
#include "game/crosspromotion/ItemView.h"
#include "game/services/AnalyticsManager.h"

namespace Quillfen::CrossPromotion {

void CrossPromotionPage::Reflect(engine::TypeBuilder<CrossPromotionPage>& type) {
    ReflectPopup(type);
    type.Field("m_itemPrefab", &CrossPromotionPage::m_itemPrefab)
        .Field("m_itemParent", &CrossPromotionPage::m_itemParent)
        .Field("m_onlineContent", &CrossPromotionPage::m_onlineContent)
        .Field("m_offlineContent", &CrossPromotionPage::m_offlineContent);
}
TROMBLE_COMPONENT(CrossPromotionPage);

void CrossPromotionPage::Open() {
    tromble::AnalyticsManager::ReportCustomEvent("CrossPromoPageOpened");
    Popup::Open();
    Initialize();
}

void CrossPromotionPage::Initialize() {
    if (m_onlineContent) m_onlineContent->SetActive(false);
    if (m_offlineContent) m_offlineContent->SetActive(false);
    // m_initialized is still false on this path, so an opening after the feed has arrived can
    // build the list.
    if (!CrossPromotion::IsInitialized()) {
        if (m_offlineContent) m_offlineContent->SetActive(true);
        return;
    }
    if (m_onlineContent) m_onlineContent->SetActive(true);
    // The list persists between openings; building it again would add every game a second time.
    if (m_initialized) return;
    m_initialized = true;
    engine::Transform* parent = m_itemParent ? &m_itemParent->transform() : &transform();
    const std::string own = CrossPromotion::ConfiguredID();
    int row = 0;
    for (const ItemData& item : CrossPromotion::Feed->ItemData) {
        if (item.ID == own || !VisibleOnThisPlatform(item)) continue;
        CrossPromotionItem* view = engine::Instantiate(m_itemPrefab, parent->position(), engine::IdentityQuat(),
                                                       parent);
        if (!view) return;
        view->transform().SetLocalScale(engine::Vec3(1.0f));
        if (auto* rect = view->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, -row * kItemSpacing});
        // Only games actually listed are counted, so skipped ones leave no gap: the rows sit at 0,
        // -250, -500 and so on.
        ++row;
        FillItemView(*view, item);
    }
}

}  // namespace Quillfen::CrossPromotion
