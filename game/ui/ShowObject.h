#pragma once
/// Shows or hides an optional object of a page: a reference left empty in content is skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tromble {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace tromble
