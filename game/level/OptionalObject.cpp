/*
 * Draws once at start: 0 deactivates the whole object, 1 leaves it as placed.
 */
#include "game/level/OptionalObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace tromble {

TROMBLE_COMPONENT(OptionalObject);

void OptionalObject::Start() {
    if (engine::Random::Range(0, 2) == 0) gameObject().SetActive(false);
}

}  // namespace tromble
