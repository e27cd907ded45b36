/*
 * Registers the rating popup's type; its behaviour comes from `Popup`.
 */
#include "game/ui/RateThisAppPage.h"

namespace tromble {

TROMBLE_COMPONENT(RateThisAppPage);

}  // namespace tromble
