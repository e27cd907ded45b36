#pragma once
/// Applies sampled clip values to the objects under an animated root: local position, Euler
/// angles, rotation and scale of transforms, active flags and colours (AnimatedColor). Values a
/// clip does not animate are kept. Child lookups by path are cached.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine {

class PoseWriter {
public:
    /// Applies `writes` below `root` (paths relative to it; "" is the root itself).
    void Apply(GameObject& root, const std::vector<PropertyWrite>& writes);
    /// Calls the operation `function` (no argument, registered for content) on every component
    /// of `object` that has it. Returns whether any had it.
    static bool CallEvent(GameObject& object, const std::string& function);

private:
    struct Target {
        Ref<Transform> transform;
        Vec3 eulerHint{0.0f};  // Euler angles last written, reused while the rotation is unchanged
        Quat writtenRotation{0.0f, 0.0f, 0.0f, 0.0f};
    };
    /// Hashes names and views alike, so a lookup by view makes no string.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    Target* Resolve(GameObject& root, std::string_view path);

    std::unordered_map<std::string, Target, PathHash, std::equal_to<>> m_targets;
    const GameObject* m_root = nullptr;
};

}  // namespace engine
