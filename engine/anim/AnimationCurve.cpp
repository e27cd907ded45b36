/*
 * Evaluates keyframed float curves and converts them to and from JSON. Evaluate wraps the time
 * into the range of the keys, finds the segment around it and blends the two keys with their
 * tangents. That search relies on keys sorted by time, which the constructor, AddKey and FromJson
 * each maintain. An infinite tangent stands for a stepped segment throughout, from parsing through
 * evaluation to writing. Keys given without tangents get them from their neighbours while loading,
 * so evaluation needs no fill mode.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/anim/AnimJson.h"
#include "engine/anim/NameTable.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Marks a stepped tangent. JSON has no infinity, so files spell it "step", and ReadTangent and
// WriteTangent convert between the two.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The extra spellings let a curve use the clip wrap names "Once" and "ClampForever"; both mean
// Clamp here.
constexpr animnames::Named<CurveWrapMode> kWrapNames[] = {
    {CurveWrapMode::Clamp, "Clamp"}, {CurveWrapMode::Loop, "Loop"},          {CurveWrapMode::PingPong, "PingPong"},
    {CurveWrapMode::Clamp, "Once"},  {CurveWrapMode::Clamp, "ClampForever"},
};

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Slope(const Keyframe& from, const Keyframe& to) {
    const float dt = to.time - from.time;
    // Two keys at the same time form a jump with no finite slope; 0 avoids the division by zero.
    return dt > 0.0f ? (to.value - from.value) / dt : 0.0f;
}

// How keys written as [time, value] get their tangents.
enum class TangentFill { Flat, Linear, Smooth, Step };

bool ParseTangentFill(const std::string& text, TangentFill& fill) {
    if (text == "flat") fill = TangentFill::Flat;
    else if (text == "linear") fill = TangentFill::Linear;
    else if (text == "smooth") fill = TangentFill::Smooth;
    else if (text == "step") fill = TangentFill::Step;
    else return false;
    return true;
}

// Tangents of key `i` from its neighbours. Linear follows the straight lines to the neighbours;
// smooth takes the mean slope of both sides (flat at the two ends, so the curve eases in and out).
void FillTangents(std::vector<Keyframe>& keys, size_t i, TangentFill fill) {
    // For the middle of the keys (0, 0), (1, 2) and (3, 2), the slope before is 2 and the slope
    // after is 0. Linear sets in 2 and out 0, which leaves a corner; smooth sets both to 1. The
    // keys must be sorted and complete, since the neighbours' times and values are read.
    Keyframe& key = keys[i];
    const bool hasPrevious = i > 0;
    const bool hasNext = i + 1 < keys.size();
    const float before = hasPrevious ? Slope(keys[i - 1], key) : 0.0f;
    const float after = hasNext ? Slope(key, keys[i + 1]) : 0.0f;
    switch (fill) {
        case TangentFill::Flat:
            key.inTangent = key.outTangent = 0.0f;
            break;
        case TangentFill::Step:
            key.inTangent = key.outTangent = kInfinity;
            break;
        case TangentFill::Linear:
            // An end key has one neighbour only, so its outer tangent copies the inner one.
            key.inTangent = hasPrevious ? before : after;
            key.outTangent = hasNext ? after : before;
            break;
        case TangentFill::Smooth:
            key.inTangent = key.outTangent = (hasPrevious && hasNext) ? 0.5f * (before + after) : 0.0f;
            break;
    }
}

bool ReadTangent(const nlohmann::json& json, const std::string& context, float& tangent) {
    if (json.is_string() && json.get<std::string>() == "step") {
        tangent = kInfinity;
        return true;
    }
    return animjson::ReadNumber(json, context, "a tangent (or \"step\")", tangent);
}

nlohmann::json WriteTangent(float tangent) {
    if (std::isinf(tangent)) return "step";
    return tangent;
}

bool ReadWrap(const nlohmann::json& object, const char* key, const std::string& context, CurveWrapMode& mode) {
    std::string name;
    if (!animjson::ReadOptionalString(object, key, context, name)) return false;
    // An absent or empty name counts as success and leaves the mode as it was passed in.
    if (name.empty() || ParseCurveWrapMode(name, mode)) return true;
    animjson::Error(context, std::string("unknown ") + key + " \"" + name + "\" (expected Clamp, Loop or PingPong)");
    return false;
}

// One key: [time, value] or [time, value, inTangent, outTangent]. `hasTangents` tells which.
bool ReadKey(const nlohmann::json& json, const std::string& context, Keyframe& key, bool& hasTangents) {
    if (!json.is_array() || (json.size() != 2 && json.size() != 4)) {
        animjson::Error(context, "a key must be [time, value] or [time, value, in, out], not " + json.dump());
        return false;
    }
    if (!animjson::ReadNumber(json[0], context, "a key time", key.time) ||
        !animjson::ReadNumber(json[1], context, "a key value", key.value)) {
        return false;
    }
    hasTangents = json.size() == 4;
    // A two-number key succeeds here with its tangents still unset; FromJson fills them once all
    // keys are sorted.
    return !hasTangents ||
           (ReadTangent(json[2], context, key.inTangent) && ReadTangent(json[3], context, key.outTangent));
}

}  // namespace

const char* CurveWrapModeName(CurveWrapMode mode) {
    return animnames::NameOf<CurveWrapMode>(kWrapNames, mode, "Clamp");
}

bool ParseCurveWrapMode(const std::string& text, CurveWrapMode& mode) {
    return animnames::Parse<CurveWrapMode>(kWrapNames, text, mode);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, which decides the direction of a
    // jump between them.
    std::stable_sort(m_keys.begin(), m_keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve becomes a single key that evaluates to
    // v1 everywhere.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    // With flat tangents the blend reduces to v0 + (v1 - v0) * (3s² - 2s³), where s runs from 0 to
    // 1. A quarter of the way through, about 0.156 of the change is done; halfway, 0.5.
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return EaseInOut(t0, value, t1, value); }

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key at an existing time goes after the ones already there. The neighbours' tangents are
    // not recomputed, and the returned index holds only until another key is inserted before it.
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key, ByTime);
    const auto inserted = m_keys.insert(at, key);
    return static_cast<int>(inserted - m_keys.begin());
}

float AnimationCurve::StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }

float AnimationCurve::EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // A single key is constant at every time, whatever the wrap modes say.
    if (m_keys.size() == 1) return m_keys.front().value;
    return EvaluateInRange(WrapIntoRange(time));
}

float AnimationCurve::WrapIntoRange(float time) const {
    const float start = StartTime();
    const float end = EndTime();
    // The end time itself is in range and is not wrapped, so a looping curve asked for exactly its
    // end gives the last key's value, not the first's.
    if (time >= start && time <= end) return time;
    const CurveWrapMode mode = time < start ? m_preWrap : m_postWrap;
    // The range need not start at 0, so the wrap works on the offset from the first key. With keys
    // from 1 to 3 and time 4.5, the offset is 3.5 and the length 2: Loop gives 1 + 1.5 = 2.5,
    // PingPong gives 1 + 0.5 = 1.5, and Clamp gives 3.
    const float length = end - start;
    switch (mode) {
        case CurveWrapMode::Loop:
            return start + Repeat(time - start, length);
        case CurveWrapMode::PingPong:
            return start + PingPong(time - start, length);
        case CurveWrapMode::Clamp:
            break;
    }
    return std::clamp(time, start, end);
}

float AnimationCurve::EvaluateInRange(float time) const {
    // The segment [k0, k1] with k0.time <= time < k1.time; the last key closes the range.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0, 0, 0}, ByTime);
    // No later key exists when the time equals the last key's, so there is no segment to blend.
    if (next == m_keys.end()) return m_keys.back().value;
    if (next == m_keys.begin()) return m_keys.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // An infinite tangent on either side of the segment holds the first key's value until the next
    // key's time. This has to come before the blend, where infinity would turn the result into
    // infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    // Greater than 0 even when keys share a time, because the search picked k0.time <= time <
    // k1.time.
    const float d = k1.time - k0.time;
    const float s = (time - k0.time) / d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite weights. Tangents are slopes per unit of time, so they are scaled by the
    // segment length d. Halfway between (0, 0) with out tangent 4 and (2, 4) with in tangent 0,
    // the weights are 0.5, 0.125, 0.5 and -0.125, giving 0.125 * 2 * 4 + 0.5 * 4 = 3.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent;
}

bool AnimationCurve::FromJson(const nlohmann::json& json, const std::string& context, AnimationCurve& curve) {
    if (!json.is_object()) {
        animjson::Error(context, "a curve must be an object with \"keys\", not " + json.dump());
        return false;
    }
    const auto keysJson = json.find("keys");
    if (keysJson == json.end() || !keysJson->is_array()) {
        animjson::Error(context, "a curve needs a \"keys\" array");
        return false;
    }
    std::string fillName = "linear";
    TangentFill fill = TangentFill::Linear;
    if (!animjson::ReadOptionalString(json, "tangents", context, fillName)) return false;
    if (!ParseTangentFill(fillName, fill)) {
        animjson::Error(context, "unknown tangents \"" + fillName + "\" (expected flat, linear, smooth or step)");
        return false;
    }
    // Built separately and moved into `curve` only at the end, so a failed read leaves the
    // caller's curve untouched. One bad key rejects the whole curve, while an empty "keys" array
    // is accepted and evaluates to 0.
    AnimationCurve result;
    if (!ReadWrap(json, "preWrap", context, result.m_preWrap) ||
        !ReadWrap(json, "postWrap", context, result.m_postWrap)) {
        return false;
    }

    // Keeps the flag attached to its key through the sort; a separate list of flags would no
    // longer match the sorted keys.
    struct ReadKeyframe {
        Keyframe key;
        bool hasTangents;
    };
    std::vector<ReadKeyframe> read;
    for (const nlohmann::json& keyJson : *keysJson) {
        ReadKeyframe entry{};
        if (!ReadKey(keyJson, context, entry.key, entry.hasTangents)) return false;
        read.push_back(entry);
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const ReadKeyframe& a, const ReadKeyframe& b) { return a.key.time < b.key.time; });
    // All keys are copied before any tangent is filled, because FillTangents also looks at the key
    // after the current one.
    for (const ReadKeyframe& entry : read) result.m_keys.push_back(entry.key);
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i].hasTangents) FillTangents(result.m_keys, i, fill);
    }
    curve = std::move(result);
    return true;
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& key : m_keys) {
        // Always the four-number form. The fill mode is not stored, and reading the keys back does
        // not need it.
        keys.push_back({key.time, key.value, WriteTangent(key.inTangent), WriteTangent(key.outTangent)});
    }
    return {{"keys", std::move(keys)},
            {"preWrap", CurveWrapModeName(m_preWrap)},
            {"postWrap", CurveWrapModeName(m_postWrap)}};
}

}  // namespace engine
