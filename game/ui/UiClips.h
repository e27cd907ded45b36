#pragma once
/// Clips that UI components play on a clip player by the clips' own names.
#include <memory>

#include "engine/anim/Animation.h"

namespace tromble {

/// Registers `clip` on `animator` under the clip's own name; nothing when either is missing.
inline void RegisterClip(engine::Animation* animator, const std::shared_ptr<engine::AnimationClip>& clip) {
    if (animator && clip) animator->AddClip(clip, clip->Name());
}

/// Plays `clip` by its name on `animator`; nothing when either is missing.
inline void PlayClip(engine::Animation* animator, const std::shared_ptr<engine::AnimationClip>& clip) {
    if (animator && clip) animator->Play(clip->Name());
}

}  // namespace tromble
