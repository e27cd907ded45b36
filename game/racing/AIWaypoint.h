#pragma once
/// A point of a computer-driven car's loop round the track; its destination is its position.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class AIWaypoint : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    engine::Vec3 Destination() const { return transform().position(); }
    float DistanceToWaypoint(const engine::Vec3& p) const;

    static void Reflect(engine::TypeBuilder<AIWaypoint>& type);
};

}  // namespace tromble
