#pragma once
/// Physic materials in content. A collider's "material" (and the project's default material) is
/// written either inline, as an object of PhysicMaterial's fields, or as the content path of a
/// material file:
///
///     {"type": "SphereCollider", "material": "physics/Rubber"}
///     {"type": "BoxCollider", "material": {"dynamicFriction": 0.1, "frictionCombine": "Minimum"}}
///
/// content/physics/Rubber.json holds the same object as the inline form. Fields missing from
/// either form keep PhysicMaterial's defaults; `null` means the world's default material. Values
/// out of range are logged and clamped (PhysicMaterial::Clamp).
#include "engine/content/FieldCodec.h"
#include "engine/physics/PhysicMaterial.h"

#include <optional>

TROMBLE_ASSET_TYPE(engine::PhysicMaterial);

namespace engine {

/// An own material, or none for the world's default.
template <>
struct FieldCodec<std::optional<PhysicMaterial>> {
    static bool Read(const Json& value, std::optional<PhysicMaterial>& out, ReadContext& context);
};

/// Reads a material object (the inline form) into `out`, clamping and logging bad values.
/// Fields it does not name keep their values in `out`. False when anything was wrong.
bool ReadPhysicMaterial(const Json& value, PhysicMaterial& out, ReadContext& context);

}  // namespace engine
