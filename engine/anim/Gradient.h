#pragma once
/// A colour gradient over [0, 1]: colour keys (time, r, g, b) and alpha keys (time, a), evaluated
/// separately and joined into one RGBA colour. Used for timed colour effects such as a flash that
/// fades out.
#include "engine/core/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

struct GradientColorKey {
    float time = 0.0f;  ///< 0 to 1
    Color color;        ///< r, g, b in 0 to 1; the alpha is the alpha keys' business
};

struct GradientAlphaKey {
    float time = 0.0f;  ///< 0 to 1
    float alpha = 1.0f;
};

/// Blend interpolates linearly between neighbouring keys; Fixed holds each key's value until the
/// next key's time.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    /// Keys are sorted by time here; times are clamped to [0, 1].
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// Colour at `time`, clamped to [0, 1]. Before the first key and after the last one the
    /// end key's value holds. No colour keys give white, no alpha keys give alpha 1.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }
    GradientMode Mode() const { return m_mode; }

    /// Reads `{"colorKeys": [[t, r, g, b], ...], "alphaKeys": [[t, a], ...], "mode": "Blend"}`.
    /// Problems are logged as errors starting with `context`; returns false (leaving `gradient`
    /// unchanged) when the gradient is unusable.
    static bool FromJson(const nlohmann::json& json, const std::string& context, Gradient& gradient);
    nlohmann::json ToJson() const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

}  // namespace engine
