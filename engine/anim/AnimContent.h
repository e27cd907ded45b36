#pragma once
/// Animation data in content files. Curve and gradient settings of components are read in their
/// JSON form (see docs/anim.md); clips and animator controllers are assets loaded by path from
/// ".json" files ("clips/Enemy/Walk"), cached and shared. Inside a controller asset, a state's
/// clip reference is such an asset path.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Gradient.h"
#include "engine/content/Assets.h"

TROMBLE_ASSET_TYPE(engine::AnimationClip);
TROMBLE_ASSET_TYPE(engine::AnimatorController);

namespace engine {

/// Registers the clip and controller loaders with Assets. Runs by itself in any program that
/// includes this header; calling it again changes nothing.
bool RegisterAnimationAssets();
inline const bool g_animationAssetsRegistered = RegisterAnimationAssets();

template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& value, AnimationCurve& out, ReadContext& context);
};

template <>
struct FieldCodec<Gradient> {
    static bool Read(const Json& value, Gradient& out, ReadContext& context);
};

}  // namespace engine
