#pragma once
/// The popup listing every promoted game (not this one): the online list once the feed has
/// loaded, built on the first opening after that, or the offline notice before.
/// Content: {"type": "CrossPromotionPage", ...the Popup settings..., "m_itemPrefab":
///           "templates/crosspromotion/PromoItem", "m_itemParent": "@list", "m_onlineContent":
///           "@online", "m_offlineContent": "@offline"}; answers to "Popup" too.
#include "engine/content/Prefab.h"
#include "game/crosspromotion/CrossPromotionItem.h"
#include "game/ui/Popup.h"

namespace Quillfen::CrossPromotion {

class CrossPromotionPage : public tromble::Popup {
public:
    /// Vertical distance between listed games, in canvas units.
    static constexpr float kItemSpacing = 250.0f;

    engine::ComponentTemplate<CrossPromotionItem> m_itemPrefab;
    engine::Ref<engine::GameObject> m_itemParent;
    engine::Ref<engine::GameObject> m_onlineContent;
    engine::Ref<engine::GameObject> m_offlineContent;

    void Open() override;
    void Initialize();

    static void Reflect(engine::TypeBuilder<CrossPromotionPage>& type);

private:
    bool m_initialized = false;
};

}  // namespace Quillfen::CrossPromotion
