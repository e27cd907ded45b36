#pragma once
/// Cuts a visible jet or stream where it hits something: every live particle farther from the
/// jet's origin than the hit point loses its remaining life, its speed and its size, so nothing
/// of the stream shows beyond the obstacle.
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class StreamCut {
public:
    /// Cuts `stream` beyond `reach` units from `origin`.
    static void Beyond(engine::ParticleSystem& stream, const engine::Vec3& origin, float reach);
};

}  // namespace tromble
