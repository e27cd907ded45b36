/*
 * Answers questions about layers and edits the collision matrix of a physics world's settings.
 * Each matrix row is a 32-bit mask with one bit per layer; SetLayerCollision writes a pair into
 * both rows, and LayersCollide requires both. Names are resolved by a linear search, on which
 * GetMask builds.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"

namespace engine {

std::array<std::uint32_t, kPhysicsLayerCount> PhysicsSettings::AllCollide() {
    std::array<std::uint32_t, kPhysicsLayerCount> masks{};
    masks.fill(kAllLayers);
    return masks;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        return false;
    }
    return MaskHasLayer(collisionMasks[a], b) && MaskHasLayer(collisionMasks[b], a);
}

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        Log::Error("Physics: SetLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                   ") ignored: layers are 0 to 31");
        return;
    }
    const auto set = [collide](std::uint32_t& mask, int layer) {
        // For layer 3 the bit is 8: it is or-ed in to collide and masked out to ignore. When a
        // equals b, the same bit is written twice, with the same result.
        mask = collide ? (mask | (1u << layer)) : (mask & ~(1u << layer));
    };
    set(collisionMasks[a], b);
    set(collisionMasks[b], a);
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
        // When several layers share a name, the lowest number wins.
        if (layerNames[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view PhysicsSettings::LayerToName(int layer) const {
    // The view points into layerNames, so it must not outlive these settings or a change of that
    // name.
    return IsValidLayer(layer) ? std::string_view(layerNames[layer]) : std::string_view();
}

std::uint32_t PhysicsSettings::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Physics: no layer is named \"" + std::string(name) + "\"; left out of the mask");
            continue;
        }
        // Names on layers 3 and 5 give 8 | 32 = 40; a repeated name changes nothing.
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
