#pragma once
/// A keyframed float curve with cubic Hermite segments, the value type of animated properties and
/// of authored progress curves (a forced move's bump, a fade).
///
/// Between two keys k0 and k1 the curve is the cubic Hermite spline through (t0, v0) and (t1, v1)
/// whose slopes are k0's out-tangent and k1's in-tangent (value units per second): with
/// s = (t - t0) / (t1 - t0) and d = t1 - t0,
///   v(s) = h00(s) v0 + h10(s) d out0 + h01(s) v1 + h11(s) d in1.
/// An infinite tangent on either side makes the segment a step: it holds v0 until t1.
/// Outside the keys the pre-wrap and post-wrap modes decide: Clamp holds the end value, Loop
/// repeats the keyed range, PingPong repeats it forwards and backwards.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes in value units per second.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// What a curve does before its first key and after its last key.
enum class CurveWrapMode { Clamp, Loop, PingPong };

/// "Clamp", "Loop" or "PingPong".
const char* CurveWrapModeName(CurveWrapMode mode);
/// Parses a wrap-mode name; "Once" and "ClampForever" read as Clamp. False when unknown.
bool ParseCurveWrapMode(const std::string& text, CurveWrapMode& mode);

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through `keys`, sorted by time here (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1) with flat tangents at both ends (slow in, slow out).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The constant `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// Value at `time` (seconds, or whatever unit the keys use). An empty curve gives 0,
    /// a single key gives its value everywhere.
    float Evaluate(float time) const;

    /// Inserts a key, keeping the keys sorted; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int KeyCount() const { return static_cast<int>(m_keys.size()); }
    /// Time of the first / last key; 0 for an empty curve.
    float StartTime() const;
    float EndTime() const;

    CurveWrapMode PreWrapMode() const { return m_preWrap; }
    CurveWrapMode PostWrapMode() const { return m_postWrap; }
    void SetPreWrapMode(CurveWrapMode mode) { m_preWrap = mode; }
    void SetPostWrapMode(CurveWrapMode mode) { m_postWrap = mode; }

    /// Reads a curve from `{"keys": [[t, v, in, out] or [t, v], ...], "tangents": "linear",
    /// "preWrap": "Clamp", "postWrap": "Loop"}` (see docs/anim.md). Problems are logged as errors
    /// starting with `context`; returns false (leaving `curve` unchanged) when the curve is unusable.
    static bool FromJson(const nlohmann::json& json, const std::string& context, AnimationCurve& curve);
    /// The curve as JSON in the form FromJson reads (four numbers per key, "step" for an
    /// infinite tangent).
    nlohmann::json ToJson() const;

private:
    float EvaluateInRange(float time) const;
    float WrapIntoRange(float time) const;

    std::vector<Keyframe> m_keys;
    CurveWrapMode m_preWrap = CurveWrapMode::Clamp;
    CurveWrapMode m_postWrap = CurveWrapMode::Clamp;
};

}  // namespace engine
