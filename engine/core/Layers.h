#pragma once
/// The 32 object layers by name, and masks over them. Names come from content
/// (content/settings/layers.json); unnamed layers have an empty name.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    /// Layer index of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    /// Names a layer; returns false (and logs) for an index outside 0-31.
    static bool SetName(int layer, std::string name);
    /// Restores the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetToDefaults();
};

/// A set of layers as a bit mask (bit n = layer n).
struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    static LayerMask Everything() { return {0xFFFFFFFFu}; }
    static LayerMask Nothing() { return {0u}; }
    static LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? (1u << layer) : 0u}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
