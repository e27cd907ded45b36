#pragma once
/// Small actions the level objects apply to the lists of objects and effects their content
/// names. Entries whose target was destroyed (or never set) are skipped.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Animation;
class AnimationClip;
class ParticleSystem;
}  // namespace engine

namespace tromble {

class LevelObjects {
public:
    /// Activates or deactivates every object of the list.
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
    /// Whether `object` is one of the list.
    static bool Contains(const std::vector<engine::Ref<engine::GameObject>>& objects, const engine::GameObject& object);
    /// Starts every particle effect of the list.
    static void Play(const std::vector<engine::Ref<engine::ParticleSystem>>& effects);
    /// Stops every particle effect of the list.
    static void Stop(const std::vector<engine::Ref<engine::ParticleSystem>>& effects);
    /// Starts a pick-up burst on its own: it is detached from its parent (keeping its pose) and
    /// destroys its object once it has finished playing.
    /// Plays `clip` on `player` by the clip's name, registering it first when the player does
    /// not know it; nothing when either is missing.
    static void PlayClip(engine::Animation* player, const std::shared_ptr<engine::AnimationClip>& clip);
    static void PlayDetachedBurst(const engine::Ref<engine::ParticleSystem>& burst);
};

}  // namespace tromble
