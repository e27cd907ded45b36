#pragma once
/// A popup showing one promoted game chosen at random, chosen on its first opening.
/// Content: {"type": "CrossPromotionInterstitial", ...the Popup settings...,
///           "m_crossPromotionItem": "@item"}; answers to "Popup" too.
#include "game/crosspromotion/CrossPromotionItem.h"
#include "game/ui/Popup.h"

namespace Quillfen::CrossPromotion {

class CrossPromotionInterstitial : public tromble::Popup {
public:
    engine::Ref<CrossPromotionItem> m_crossPromotionItem;

    void Open() override;
    void Initialize();

    static void Reflect(engine::TypeBuilder<CrossPromotionInterstitial>& type);

private:
    bool m_initialized = false;
};

}  // namespace Quillfen::CrossPromotion
