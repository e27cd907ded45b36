#pragma once
/// A position and a rotation in world space: camera poses and the racing car's revive point.
#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"

namespace tromble {

struct PositionRotationPair {
    engine::Vec3 Position{0.0f};
    engine::Quat Rotation = engine::IdentityQuat();

    /// The zero position and the identity rotation.
    PositionRotationPair() = default;
    PositionRotationPair(const engine::Vec3& position, const engine::Quat& rotation)
        : Position(position), Rotation(rotation) {}

    /// Content: {"Position": [x, y, z], "Rotation": [x, y, z] (Euler degrees)}.
    static void Reflect(engine::FieldList<PositionRotationPair>& fields);
};

}  // namespace tromble
