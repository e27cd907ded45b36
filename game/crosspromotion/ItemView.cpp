/*
 * Decides whether an item is listed on the running platform and copies its texts, picture and
 * links into a listing entry.
 */
#include "game/crosspromotion/ItemView.h"

#include "engine/core/Application.h"
#include "game/crosspromotion/CrossPromotion.h"

namespace Quillfen::CrossPromotion {

bool VisibleOnThisPlatform(const ItemData& item) {
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android:
            // Feed flags are strings compared exactly, so "True", "1" or a missing member hides
            // the item here.
            return item.ShowOnAndroid == "true";
        case engine::RuntimePlatform::IPhone:
            return item.ShowOnIOS == "true";
        default:
            return true;
    }
}

void FillItemView(CrossPromotionItem& view, const ItemData& item) {
    view.gameObject().SetName(item.Title + "CrossPromo");
    view.SetTexts(item.Title, item.Description);
    view.SetImage(item.Sprite);
    for (const Link& link : item.Buttons) {
        auto [label, url] = CrossPromotion::GetLinkData(link, item);
        view.CreateButton({label, url});
    }
}

}  // namespace Quillfen::CrossPromotion
