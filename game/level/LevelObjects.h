#pragma once
/// Small actions the level objects apply to the lists of objects and effects their content
/// names. Entries whose target was destroyed (or never set) are skipped.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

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
    static void PlayDetachedBurst(const engine::Ref<engine::ParticleSystem>& burst);
};

}  // namespace tromble
