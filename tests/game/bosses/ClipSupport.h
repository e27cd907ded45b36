#pragma once
// Empty clips of a given name, length and wrap: enough for a clip player to report what plays.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace tromble::testing {

inline std::shared_ptr<engine::AnimationClip> NamedClip(const std::string& name, float length,
                                                        engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    return clip;
}

}  // namespace tromble::testing
