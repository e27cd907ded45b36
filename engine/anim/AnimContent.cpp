/*
 * Connects animation data to the content system: clips and controllers become assets loaded by
 * path, curves and gradients become readable component fields. Loading a controller leads back
 * into Assets for each clip path it asks for. Field reads go through one wrapper, which turns the
 * errors logged on the way into the count kept in the ReadContext.
 */
#include "engine/anim/AnimContent.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The same place naming as the content loader's own error lines.
std::string Where(const ReadContext& context) {
    // Empty parts are left out. With all three set the result reads like "a.json: object 'Door',
    // field 'fade'".
    std::string where = context.file.empty() ? std::string("content") : context.file;
    if (!context.objectName.empty()) where += ": object '" + context.objectName + "'";
    if (!context.fieldName.empty()) where += ", field '" + context.fieldName + "'";
    return where;
}

// Our readers log by themselves; the content loader also wants them counted.
template <typename ReadValue>
bool ReadCounted(ReadContext& context, ReadValue read) {
    // The difference counts errors logged while `read` runs, whatever it returns: a value that
    // logs three errors adds 3 to the context.
    const std::uint64_t before = Log::Count(LogLevel::Error);
    const bool ok = read(Where(context));
    context.errors += static_cast<int>(Log::Count(LogLevel::Error) - before);
    return ok;
}

std::shared_ptr<AnimationClip> LoadClipAsset(const std::string& file, const std::string&) {
    return AnimationClip::LoadFile(file);
}

std::shared_ptr<AnimatorController> LoadControllerAsset(const std::string& file, const std::string&) {
    const nlohmann::json json = animjson::ParseFile(file);
    // ParseFile has already logged the reason, so a null result is enough here.
    if (json.is_discarded()) return nullptr;
    return AnimatorController::FromJson(json, file, [](const std::string& clipPath) {
        return std::shared_ptr<const AnimationClip>(Assets::Load<AnimationClip>(clipPath));
    });
}

}  // namespace

bool RegisterAnimationAssets() {
    // The initializer of a function-local static runs once, even with several callers, so the
    // loaders are not registered twice.
    static const bool registered = [] {
        Assets::RegisterLoader<AnimationClip>({".json"}, LoadClipAsset);
        Assets::RegisterLoader<AnimatorController>({".json"}, LoadControllerAsset);
        return true;
    }();
    return registered;
}

bool FieldCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& out, ReadContext& context) {
    return ReadCounted(context, [&](const std::string& where) { return AnimationCurve::FromJson(value, where, out); });
}

bool FieldCodec<Gradient>::Read(const Json& value, Gradient& out, ReadContext& context) {
    return ReadCounted(context, [&](const std::string& where) { return Gradient::FromJson(value, where, out); });
}

}  // namespace engine
