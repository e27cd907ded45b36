/*
 * Keeps one process-wide table of 32 layer names and searches it in both directions. It is filled
 * with the defaults on first use and changed in place, so a reference from LayerToName shows later
 * renames.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> defaults;
    defaults[0] = "Default";
    defaults[1] = "TransparentFX";
    defaults[2] = "Ignore Raycast";
    defaults[4] = "Water";
    defaults[5] = "UI";
    return defaults;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string; without this check an empty name would match the first
    // of them, layer 3 under the defaults.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

bool Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer index " + std::to_string(layer) + " is out of range 0-31");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void Layers::ResetToDefaults() { Names() = DefaultNames(); }

}  // namespace engine
