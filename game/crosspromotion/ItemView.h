#pragma once
/// What the page and the interstitial share: which items this platform shows, and filling a
/// listing entry from an item.
#include "game/crosspromotion/CrossPromotionItem.h"
#include "game/crosspromotion/Data.h"

namespace Quillfen::CrossPromotion {

/// "true" in ShowOnAndroid on Android, in ShowOnIOS on iPhones (exact comparison); every item
/// elsewhere.
bool VisibleOnThisPlatform(const ItemData& item);
/// Names the entry's object title + "CrossPromo", sets its texts and picture and adds one link
/// button per link of the item.
void FillItemView(CrossPromotionItem& view, const ItemData& item);

}  // namespace Quillfen::CrossPromotion
