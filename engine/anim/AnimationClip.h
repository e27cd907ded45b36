#pragma once
/// An animation clip: float curves bound to properties of the animated object or of its
/// descendants (by relative path), plus named events at marked times. Clips are immutable once
/// loaded and shared between the players that use them.
#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a clip's time maps onto its curves once it runs past the clip's length.
/// Once: plays to the end, then stops (the last pose stays). Loop: starts over. PingPong: runs
/// forwards and backwards. ClampForever: holds the last pose and keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

/// "Once", "Loop", "PingPong" or "ClampForever".
const char* WrapModeName(WrapMode mode);
/// Parses a wrap-mode name; "Clamp" and "Default" read as Once. False when unknown.
bool ParseWrapMode(const std::string& text, WrapMode& mode);

/// Maps a clip time (seconds, unwrapped) to the time its curves are sampled at, in [0, length].
/// A clip of length 0 always samples at 0.
float WrapClipTime(float time, float length, WrapMode mode);

/// The animatable properties. Rotations are either Euler angles in degrees (Z, then X, then Y)
/// or quaternion components; the layer that applies them keeps the components a clip leaves out.
/// `Active` is on when the value is at least 0.5. Colours are the material colour, 0 to 1.
enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalRotationW,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

/// The property's name in clip files: "localPosition.x", "localEulerAngles.y",
/// "localRotation.w", "localScale.z", "active", "material.color.r", ...
const char* ClipPropertyName(ClipProperty property);
/// Parses a property name as written by ClipPropertyName. False when unknown.
bool ParseClipProperty(const std::string& text, ClipProperty& property);

/// A curve driving one property of the object at `path` ("" is the animated object itself,
/// "Body/LeftArm" its child "Body"'s child "LeftArm").
struct CurveBinding {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    AnimationCurve curve;
};

/// A named operation called, without argument, on the animated object's components when the
/// clip's time passes `time` (seconds).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

/// One value a sample produces, for the component layer to apply to the object at `path`.
/// `path` points into the clip that produced it and stays valid while that clip lives.
/// `weight` is the total blend weight behind the value, at most 1 (1 for a single clip).
struct PropertyWrite {
    std::string_view path;
    ClipProperty property = ClipProperty::LocalPositionX;
    float value = 0.0f;
    float weight = 1.0f;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Length in seconds: the one set (or read from the file), else the time of the last key or
    /// event.
    float Length() const { return m_length.value_or(m_keyedLength); }
    /// Sets the length explicitly (clamped to at least 0).
    void SetLength(float seconds);

    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// Binds `curve` to `property` of the object at `path`, replacing an earlier binding of the
    /// same pair.
    void SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve);
    const std::vector<CurveBinding>& Curves() const { return m_curves; }

    /// Adds an event, keeping events sorted by time (equal times keep their order).
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    /// Evaluates every curve at clip time `time` (wrapped by the clip's wrap mode) into `writes`
    /// (cleared first), one write per binding in binding order, each of weight 1. This is how a
    /// clip's pose is put on an object without playing it; it fires no events.
    void Sample(float time, std::vector<PropertyWrite>& writes) const;

    /// Reads a clip from JSON (format in docs/anim.md). `context` starts every error line (the
    /// file name); `fallbackName` names a clip whose JSON has no "name". Bad curves and events
    /// are logged and skipped; returns null only when nothing usable is there.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& context,
                                                   const std::string& fallbackName);
    /// Reads a clip file; its name defaults to the file name without folder and extension.
    /// Logs and returns null when the file is missing or unusable.
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& path);
    /// The clip in the form FromJson reads.
    nlohmann::json ToJson() const;

private:
    void ExtendKeyedLength(float time);

    std::string m_name;
    std::optional<float> m_length;
    float m_keyedLength = 0.0f;
    WrapMode m_wrapMode = WrapMode::Once;
    std::vector<CurveBinding> m_curves;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
