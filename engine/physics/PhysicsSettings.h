#pragma once
/// Plain settings of a physics world, filled by code or by content: gravity, layer names, the
/// layer collision matrix, whether queries report triggers and the default material.
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct PhysicsSettings {
    /// Gravity in units/s^2 for bodies that use gravity.
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    /// Default for queries asked with TriggerQuery::UseGlobal.
    bool queriesHitTriggers = true;
    /// Name of each layer; an empty name is an unnamed layer.
    std::array<std::string, kPhysicsLayerCount> layerNames{};
    /// Row i: the layers that layer i may touch. Two colliders touch when each one's layer is in
    /// the other's row (both directions are checked, so an asymmetric row cannot force a pair).
    std::array<std::uint32_t, kPhysicsLayerCount> collisionMasks = AllCollide();
    /// Material of the colliders that have none of their own.
    PhysicMaterial defaultMaterial;

    /// Whether colliders on layers `a` and `b` (0-31) touch each other. False for layers out of range.
    bool LayersCollide(int a, int b) const;
    /// Sets both directions of the matrix for layers `a` and `b`. Logs an error for a bad layer.
    void SetLayerCollision(int a, int b, bool collide);
    /// Layer with this name, or -1 when no layer has it.
    int NameToLayer(std::string_view name) const;
    /// Name of a layer, or "" for an unnamed or out-of-range layer.
    std::string_view LayerToName(int layer) const;
    /// Mask of the named layers; unknown names are logged and skipped.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    static std::array<std::uint32_t, kPhysicsLayerCount> AllCollide();
};

/// True when `layer` is 0-31.
inline bool IsValidLayer(int layer) { return layer >= 0 && layer < kPhysicsLayerCount; }
/// True when `mask` contains `layer` (0-31).
inline bool MaskHasLayer(std::uint32_t mask, int layer) { return IsValidLayer(layer) && ((mask >> layer) & 1u) != 0; }

}  // namespace engine
