/*
 * Samples colour keys and alpha keys as two independent tracks and converts gradients to and from
 * JSON. The constructor clamps and sorts both key lists, and sampling depends on that order
 * because it finds neighbouring keys by binary search. FromJson collects plain number rows first
 * and then builds its result through the same constructor, so loaded keys obey the same rule.
 */
#include "engine/anim/Gradient.h"

#include "engine/anim/AnimJson.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

template <typename Key>
void SortAndClamp(std::vector<Key>& keys) {
    // Clamping comes before sorting, so times 1.5 and 1.2 both become 1 and the stable sort leaves
    // them in the order given.
    for (Key& key : keys) key.time = Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Value of sorted keys at `time`; `value(key)` picks the colour or the alpha.
template <typename Key, typename ValueOf>
auto SampleKeys(const std::vector<Key>& keys, ValueOf value, float time, GradientMode mode,
                decltype(value(keys.front())) fallback) {
    if (keys.empty()) return fallback;
    // Finds the first key strictly later than `time`, so a key exactly at `time` counts as already
    // reached. With keys at 0, 0.5, 0.5 and 1, time 0.5 makes the second 0.5 key k0, which gives a
    // hard step there.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return value(keys.front());
    if (next == keys.end()) return value(keys.back());
    const Key& k0 = *(next - 1);
    if (mode == GradientMode::Fixed) return value(k0);
    const Key& k1 = *next;
    // The divisor is above zero because k0.time <= time < k1.time. Keys at 0.2 and 0.6 with time
    // 0.3 give s = 0.25.
    const float s = (time - k0.time) / (k1.time - k0.time);
    return value(k0) + (value(k1) - value(k0)) * s;
}

Vec3 Rgb(const GradientColorKey& key) { return Vec3(key.color.r, key.color.g, key.color.b); }
float Alpha(const GradientAlphaKey& key) { return key.alpha; }

// Reads a key array whose entries are arrays of exactly N numbers.
template <size_t N>
bool ReadKeyRows(const nlohmann::json& json, const char* key, const std::string& context,
                 std::vector<std::array<float, N>>& rows) {
    const auto found = json.find(key);
    // An absent array is not an error: the rows stay empty and Evaluate uses its fallback for that
    // track.
    if (found == json.end()) return true;
    if (!found->is_array()) {
        animjson::Error(context, std::string(key) + " must be an array");
        return false;
    }
    for (const nlohmann::json& rowJson : *found) {
        if (!rowJson.is_array() || rowJson.size() != N) {
            animjson::Error(context, std::string(key) + " entries must hold " + std::to_string(N) + " numbers, not " +
                                         rowJson.dump());
            return false;
        }
        std::array<float, N> row{};
        for (size_t i = 0; i < N; ++i) {
            if (!animjson::ReadNumber(rowJson[i], context, "a gradient key entry", row[i])) return false;
        }
        rows.push_back(row);
    }
    return true;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : m_colorKeys(std::move(colorKeys)), m_alphaKeys(std::move(alphaKeys)), m_mode(mode) {
    SortAndClamp(m_colorKeys);
    SortAndClamp(m_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Clamp01(time);
    const Vec3 rgb = SampleKeys(m_colorKeys, Rgb, time, m_mode, Vec3(1.0f));
    const float alpha = SampleKeys(m_alphaKeys, Alpha, time, m_mode, 1.0f);
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

bool Gradient::FromJson(const nlohmann::json& json, const std::string& context, Gradient& gradient) {
    if (!json.is_object()) {
        animjson::Error(context, "a gradient must be an object, not " + json.dump());
        return false;
    }
    std::vector<std::array<float, 4>> colorRows;
    std::vector<std::array<float, 2>> alphaRows;
    std::string modeName = "Blend";
    // Everything is read into locals, and `gradient` is assigned only after the last check, so a
    // failure at any point leaves it untouched.
    if (!ReadKeyRows(json, "colorKeys", context, colorRows) || !ReadKeyRows(json, "alphaKeys", context, alphaRows) ||
        !animjson::ReadOptionalString(json, "mode", context, modeName)) {
        return false;
    }
    if (modeName != "Blend" && modeName != "Fixed") {
        animjson::Error(context, "unknown gradient mode \"" + modeName + "\" (expected Blend or Fixed)");
        return false;
    }
    std::vector<GradientColorKey> colorKeys;
    // The alpha of 1 is a filler, since Rgb drops it when sampling.
    for (const auto& row : colorRows) colorKeys.push_back({row[0], Color(row[1], row[2], row[3], 1.0f)});
    std::vector<GradientAlphaKey> alphaKeys;
    for (const auto& row : alphaRows) alphaKeys.push_back({row[0], row[1]});
    gradient = Gradient(std::move(colorKeys), std::move(alphaKeys),
                        modeName == "Fixed" ? GradientMode::Fixed : GradientMode::Blend);
    return true;
}

nlohmann::json Gradient::ToJson() const {
    nlohmann::json colors = nlohmann::json::array();
    // Keys are written as stored, so a gradient read with unsorted or out-of-range times comes
    // back sorted and clamped.
    for (const GradientColorKey& key : m_colorKeys) {
        colors.push_back({key.time, key.color.r, key.color.g, key.color.b});
    }
    nlohmann::json alphas = nlohmann::json::array();
    for (const GradientAlphaKey& key : m_alphaKeys) alphas.push_back({key.time, key.alpha});
    // nlohmann::json turns a list of pairs that each begin with a string into an object, whereas
    // the number lists above become arrays.
    return {{"colorKeys", std::move(colors)},
            {"alphaKeys", std::move(alphas)},
            {"mode", m_mode == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

}  // namespace engine
