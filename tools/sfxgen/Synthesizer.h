#pragma once
/// Renders a recipe into mono samples.
#include "tools/sfxgen/Recipe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sfxgen {

/// One sounding tone of a layer, in clip time.
struct Tone {
    float start = 0.0f;      ///< seconds
    float hold = 0.0f;       ///< seconds before the release begins
    float frequency = 0.0f;  ///< Hz before the recipe's pitch factor
    float volume = 1.0f;     ///< factor on the layer's volume
    std::uint32_t seed = 0;
};

/// Every tone a layer plays, after sequence, repeat and scatter; `layerSeed` drives the scatter
/// and the tones' noise.
std::vector<Tone> LayerTones(const Layer& layer, std::uint32_t layerSeed);

/// Renders `recipe` at its sample rate: the mix of every layer, with the echo, wrapped (loop) or
/// cut to the duration, and scaled so the loudest sample is `recipe.peak`. Returns nothing and
/// sets `error` when the result is silent.
std::optional<std::vector<float>> Render(const Recipe& recipe, std::string& error);

}  // namespace sfxgen
