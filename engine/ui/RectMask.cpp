#include "engine/ui/RectMask.h"

namespace engine {

TROMBLE_COMPONENT(RectMask);

}  // namespace engine
