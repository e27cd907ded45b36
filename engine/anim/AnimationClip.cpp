/*
 * Reads, edits, samples and writes clips made of property curves and timed events. FromJson fills
 * in the header first, then passes each curve entry through ReadBinding to SetCurve and each event
 * through ReadEvent to AddEvent, so loaded clips and clips built in code follow the same rules.
 * Those two setters keep one curve per path and property, keep events in time order, and track the
 * latest key or event time, which serves as the length when none is set. Sample wraps the time
 * once for the whole clip and then evaluates every curve at it. ToJson writes the layout that
 * FromJson reads.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimJson.h"
#include "engine/anim/NameTable.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// Once is listed under three spellings, so files that say "Clamp" or "Default" load as Once.
constexpr animnames::Named<WrapMode> kWrapModes[] = {
    {WrapMode::Once, "Once"},         {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"}, {WrapMode::ClampForever, "ClampForever"},
    {WrapMode::Once, "Clamp"},        {WrapMode::Once, "Default"},
};

// These strings are the file format: ToJson writes them and ReadBinding looks them up. Changing
// one makes existing files that use it fail to load that curve, and a new ClipProperty needs a row
// here before a file can name it.
constexpr animnames::Named<ClipProperty> kProperties[] = {
    {ClipProperty::LocalPositionX, "localPosition.x"},
    {ClipProperty::LocalPositionY, "localPosition.y"},
    {ClipProperty::LocalPositionZ, "localPosition.z"},
    {ClipProperty::LocalEulerAnglesX, "localEulerAngles.x"},
    {ClipProperty::LocalEulerAnglesY, "localEulerAngles.y"},
    {ClipProperty::LocalEulerAnglesZ, "localEulerAngles.z"},
    {ClipProperty::LocalRotationX, "localRotation.x"},
    {ClipProperty::LocalRotationY, "localRotation.y"},
    {ClipProperty::LocalRotationZ, "localRotation.z"},
    {ClipProperty::LocalRotationW, "localRotation.w"},
    {ClipProperty::LocalScaleX, "localScale.x"},
    {ClipProperty::LocalScaleY, "localScale.y"},
    {ClipProperty::LocalScaleZ, "localScale.z"},
    {ClipProperty::Active, "active"},
    {ClipProperty::ColorR, "material.color.r"},
    {ClipProperty::ColorG, "material.color.g"},
    {ClipProperty::ColorB, "material.color.b"},
    {ClipProperty::ColorA, "material.color.a"},
};

// One entry of "curves": {"path", "property", and the curve's own fields}. On/off properties are
// stepped unless the file says otherwise, so "active" switches at its keys instead of halfway.
bool ReadBinding(const nlohmann::json& json, const std::string& context, CurveBinding& binding) {
    if (!json.is_object()) {
        animjson::Error(context, "a curve entry must be an object, not " + json.dump());
        return false;
    }
    // The curve's own fields sit in the same object as the path and property, and
    // AnimationCurve::FromJson does not check for unknown members itself. A new curve field
    // therefore has to be listed here too.
    animjson::CheckMembers(json, {"path", "property", "keys", "tangents", "preWrap", "postWrap"}, context);
    std::string propertyName;
    if (!animjson::ReadOptionalString(json, "path", context, binding.path) ||
        !animjson::ReadOptionalString(json, "property", context, propertyName)) {
        return false;
    }
    // A missing "property" leaves the name empty, which matches no row of the table and fails here
    // as well; only the message differs.
    if (!ParseClipProperty(propertyName, binding.property)) {
        animjson::Error(context, propertyName.empty() ? std::string("a curve entry needs a \"property\"")
                                                      : "unknown property \"" + propertyName + "\"");
        return false;
    }
    if (binding.property == ClipProperty::Active && !json.contains("tangents")) {
        // Works on a copy because the input is const. The fill only reaches keys written as [time,
        // value]; keys that carry their own two tangents keep them.
        nlohmann::json stepped = json;
        stepped["tangents"] = "step";
        return AnimationCurve::FromJson(stepped, context, binding.curve);
    }
    return AnimationCurve::FromJson(json, context, binding.curve);
}

bool ReadEvent(const nlohmann::json& json, const std::string& context, AnimationEvent& event) {
    if (!json.is_object()) {
        animjson::Error(context, "an event must be an object, not " + json.dump());
        return false;
    }
    animjson::CheckMembers(json, {"time", "function"}, context);
    // "time" may be left out, in which case the event stays at 0. The function name is required
    // and checked below.
    if (!animjson::ReadOptionalNumber(json, "time", context, event.time) ||
        !animjson::ReadOptionalString(json, "function", context, event.functionName)) {
        return false;
    }
    if (event.functionName.empty()) {
        animjson::Error(context, "an event needs a \"function\" name");
        return false;
    }
    if (event.time < 0.0f) {
        animjson::Error(context, "event \"" + event.functionName + "\" has a negative time");
        return false;
    }
    return true;
}

// Handles each header field by itself: a bad one is logged and skipped while the others still
// apply, so a header mistake does not reject the clip. The name starts from the one the clip
// already has, which is how the fallback name survives when the file gives none.
void ReadHeader(const nlohmann::json& json, const std::string& context, AnimationClip& clip) {
    std::string name = clip.Name();
    animjson::ReadOptionalString(json, "name", context, name);
    clip.SetName(name);

    std::string wrapName;
    WrapMode mode = WrapMode::Once;
    if (animjson::ReadOptionalString(json, "wrapMode", context, wrapName) && !wrapName.empty()) {
        if (ParseWrapMode(wrapName, mode)) {
            clip.SetWrapMode(mode);
        } else {
            animjson::Error(context,
                            "unknown wrapMode \"" + wrapName + "\" (expected Once, Loop, PingPong or ClampForever)");
        }
    }

    float length = -1.0f;
    // Reading an absent optional field also counts as success, so the contains test is needed;
    // without it the starting value of -1 would be reported as a negative length.
    if (animjson::ReadOptionalNumber(json, "length", context, length) && json.contains("length")) {
        if (length >= 0.0f) {
            clip.SetLength(length);
        } else {
            animjson::Error(context, "length must not be negative; using the last key's time");
        }
    }
}

}  // namespace

const char* WrapModeName(WrapMode mode) { return animnames::NameOf<WrapMode>(kWrapModes, mode, "Once"); }

bool ParseWrapMode(const std::string& text, WrapMode& mode) {
    return animnames::Parse<WrapMode>(kWrapModes, text, mode);
}

// With a length of 2 and a time of 3.5, Loop gives 1.5, PingPong gives 0.5 on its way back, and
// Once and ClampForever both give 2. The last two differ only in whether the player keeps running,
// which is not decided here. The early return keeps a zero length out of Repeat and PingPong.
float WrapClipTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop:
            return Repeat(time, length);
        case WrapMode::PingPong:
            return PingPong(time, length);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length);
}

const char* ClipPropertyName(ClipProperty property) {
    return animnames::NameOf<ClipProperty>(kProperties, property, "");
}

bool ParseClipProperty(const std::string& text, ClipProperty& property) {
    return animnames::Parse<ClipProperty>(kProperties, text, property);
}

// Once set, this length wins over the keyed one, and curves or events added later no longer change
// Length().
void AnimationClip::SetLength(float seconds) { m_length = std::max(0.0f, seconds); }

// Can only raise the value. Code that removes or shortens something must reset m_keyedLength to 0
// and go through all curves and events again, as SetCurve does.
void AnimationClip::ExtendKeyedLength(float time) { m_keyedLength = std::max(m_keyedLength, time); }

void AnimationClip::SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve) {
    auto same = std::find_if(m_curves.begin(), m_curves.end(), [&](const CurveBinding& binding) {
        return binding.path == path && binding.property == property;
    });
    if (same != m_curves.end()) {
        // Replaced in place, so the binding keeps its position and Sample keeps its order of
        // writes.
        same->curve = std::move(curve);
        // The replaced curve may have been the longest one.
        m_keyedLength = 0.0f;
        for (const CurveBinding& binding : m_curves) ExtendKeyedLength(binding.curve.EndTime());
        for (const AnimationEvent& event : m_events) ExtendKeyedLength(event.time);
        return;
    }
    // The end time has to be read before the curve is moved into the new binding.
    ExtendKeyedLength(curve.EndTime());
    m_curves.push_back(CurveBinding{path, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    ExtendKeyedLength(event.time);
    // upper_bound finds the place after all events of the same time. Adding an event at 1 to
    // events at 1 and 2 puts it second, so equal times stay in the order they were added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float time, const AnimationEvent& other) { return time < other.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::Sample(float time, std::vector<PropertyWrite>& writes) const {
    writes.clear();
    // The clip's wrap mode comes first, then each curve applies its own wrap outside its own keys.
    // In a looping clip of length 2, time 3.5 becomes 1.5; a curve with keys from 0 to 1 then
    // holds its last value if it clamps, or is read at 0.5 if it loops.
    const float localTime = WrapClipTime(time, Length(), m_wrapMode);
    for (const CurveBinding& binding : m_curves) {
        writes.push_back(PropertyWrite{binding.path, binding.property, binding.curve.Evaluate(localTime), 1.0f});
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& context,
                                                       const std::string& fallbackName) {
    if (!json.is_object()) {
        animjson::Error(context, "a clip must be a JSON object, not " + json.dump());
        return nullptr;
    }
    animjson::CheckMembers(json, {"name", "length", "wrapMode", "curves", "events"}, context);
    auto clip = std::make_shared<AnimationClip>(fallbackName);
    ReadHeader(json, context, *clip);
    animjson::ForEachEntry(json, "curves", "curve", context,
                           [&](const nlohmann::json& entry, const std::string& where) {
                               CurveBinding binding;
                               if (ReadBinding(entry, where, binding)) {
                                   // If a file binds the same path and property twice, the later
                                   // entry replaces the earlier one.
                                   clip->SetCurve(binding.path, binding.property, std::move(binding.curve));
                               }
                           });
    animjson::ForEachEntry(json, "events", "event", context,
                           [&](const nlohmann::json& entry, const std::string& where) {
                               AnimationEvent event;
                               if (ReadEvent(entry, where, event)) clip->AddEvent(std::move(event));
                           });
    // Done after all curves and events are in, when the length is final. Without an explicit
    // length an event extends the clip itself, so only a set length can trigger this: length 1
    // with an event at 1.5 does.
    for (const AnimationEvent& event : clip->Events()) {
        if (event.time > clip->Length()) {
            Log::Warning(context + ": event \"" + event.functionName +
                         "\" lies after the clip's end and fires at the end");
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& path) {
    const nlohmann::json json = animjson::ParseFile(path);
    if (json.is_discarded()) return nullptr;
    // The path serves as the prefix of error lines, and the stem as the fallback name:
    // "anims/walk.json" gives "walk".
    return FromJson(json, path, std::filesystem::path(path).stem().string());
}

nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json curves = nlohmann::json::array();
    for (const CurveBinding& binding : m_curves) {
        // Starts from the curve's own JSON and adds the path and property to it, giving the flat
        // entry that ReadBinding expects.
        nlohmann::json entry = binding.curve.ToJson();
        entry["path"] = binding.path;
        entry["property"] = ClipPropertyName(binding.property);
        curves.push_back(std::move(entry));
    }
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& event : m_events) {
        events.push_back({{"time", event.time}, {"function", event.functionName}});
    }
    // The length is written even when it was derived from the keys, so a clip read back has it as
    // an explicit length.
    return {{"name", m_name},
            {"length", Length()},
            {"wrapMode", WrapModeName(m_wrapMode)},
            {"curves", std::move(curves)},
            {"events", std::move(events)}};
}

}  // namespace engine
