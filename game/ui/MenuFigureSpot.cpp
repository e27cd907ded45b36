/*
 * Registers the component; its Start builds the figure.
 */
#include "game/ui/MenuFigureSpot.h"

namespace tromble {

TROMBLE_COMPONENT(MenuFigureSpot);

}  // namespace tromble
