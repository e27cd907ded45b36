/*
 * Resolves a mesh name to a built-in primitive or a loaded model and measures its box. LocalBounds
 * tries the primitive names first, so a model path spelled like one of them is not reached. Two
 * function-local statics last for the whole run: the names that failed to load and the boxes
 * already measured.
 */
#include "engine/render/MeshSource.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/render/RenderContent.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, PrimitiveType> kPrimitives[] = {
    {"Cube", PrimitiveType::Cube},         {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane},   {"Quad", PrimitiveType::Quad},
};

Bounds BoundsOf(const MeshData& mesh) {
    Vec3 min, max;
    mesh.Bounds(min, max);
    return Bounds::FromMinMax(min, max);
}

Bounds ModelBounds(const ModelData& model) {
    bool first = true;
    Bounds box;
    for (const ModelPart& part : model.parts) {
        // A mesh without vertices reports a zero box at the origin, which would stretch the result
        // to include the origin.
        if (part.mesh.vertices.empty()) continue;
        const Bounds partBox = BoundsOf(part.mesh);
        // The first box replaces the default one instead of growing it: parts spanning x 2 to 3
        // and 5 to 6 give 2 to 6, not 0 to 6.
        if (first) box = partBox;
        box.Encapsulate(partBox.min());
        box.Encapsulate(partBox.max());
        first = false;
    }
    return box;
}

}  // namespace

std::optional<PrimitiveType> MeshSource::Primitive(std::string_view name) {
    for (const auto& [primitiveName, type] : kPrimitives)
        if (primitiveName == name) return type;
    return std::nullopt;
}

std::shared_ptr<ModelData> MeshSource::Model(const std::string& path) {
    // Assets logs a failed load; remembering failures keeps that to one line per name.
    static std::unordered_set<std::string> failed;
    if (failed.contains(path)) return nullptr;
    auto model = Assets::Load<ModelData>(path);
    if (!model) failed.insert(path);
    return model;
}

Bounds MeshSource::LocalBounds(const std::string& name) {
    static std::unordered_map<std::string, Bounds> cache;
    if (name.empty()) return {};
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Bounds box;
    if (auto primitive = Primitive(name)) {
        box = BoundsOf(MakePrimitive(*primitive));
    } else if (auto model = Model(name)) {
        box = ModelBounds(*model);
    }
    // A failed load is stored too, as the default box.
    cache.emplace(name, box);
    return box;
}

}  // namespace engine
