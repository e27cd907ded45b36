/*
 * Turns JSON into physic materials, from a material file or from a collider's own field. Inline
 * objects and files share one reader, so both get the same clamping and error reports.
 */
#include "engine/physics/PhysicMaterialContent.h"

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"

namespace engine {

namespace {

// Returns null only when the text cannot be read or parsed; wrong fields still produce a usable
// material.
std::shared_ptr<PhysicMaterial> LoadMaterialAsset(const std::string& file, const std::string& assetPath) {
    const std::optional<std::string> text = Assets::ReadText(file);
    if (!text) return nullptr;
    const Json description = SceneLoader::Parse(*text, assetPath);  // logs a syntax error
    if (description.is_discarded()) return nullptr;
    ReadContext context;
    context.file = assetPath;
    auto material = std::make_shared<PhysicMaterial>();
    ReadPhysicMaterial(description, *material, context);  // a bad field keeps its default
    return material;
}

// The initialiser runs during static initialisation, so the loader is registered without an
// explicit call.
const bool g_registered = [] {
    Assets::RegisterLoader<PhysicMaterial>({".json"}, LoadMaterialAsset);
    return true;
}();

}  // namespace

bool ReadPhysicMaterial(const Json& value, PhysicMaterial& out, ReadContext& context) {
    if (!value.is_object()) {
        context.Error("expected a material object or a material path, got " + codec::Describe(value));
        return false;
    }
    // The context may already carry errors from earlier fields, so success means that the count
    // did not grow here.
    const int before = context.errors;
    FieldCodec<PhysicMaterial>::Read(value, out, context);
    for (const std::string& problem : out.Clamp()) context.Error(problem);
    return context.errors == before;
}

bool FieldCodec<std::optional<PhysicMaterial>>::Read(const Json& value, std::optional<PhysicMaterial>& out,
                                                     ReadContext& context) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (value.is_string()) {
        std::shared_ptr<PhysicMaterial> asset;
        if (!FieldCodec<std::shared_ptr<PhysicMaterial>>::Read(value, asset, context)) return false;
        // Copies the values, so later changes to the shared asset do not reach this material. A
        // failed load returns earlier and leaves the output as it was.
        out = *asset;
        return true;
    }
    PhysicMaterial material;
    const bool clean = ReadPhysicMaterial(value, material, context);
    // An object is stored even when false is returned; a value such as a number leaves the output
    // untouched.
    if (value.is_object()) out = material;  // bad fields were clamped or kept their defaults
    return clean;
}

}  // namespace engine
