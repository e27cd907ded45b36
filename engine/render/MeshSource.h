#pragma once
/// What a renderer's mesh name means: a primitive ("Cube", "Sphere", "Capsule", "Cylinder",
/// "Plane", "Quad") or else the content path of a glTF model ("models/Barrel").
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bounds.h"
#include "engine/render/GltfLoader.h"

namespace engine {

class MeshSource {
public:
    /// The primitive of that exact name, or nothing.
    static std::optional<PrimitiveType> Primitive(std::string_view name);
    /// The model at that content path (cached by Assets), or null (logged once per name).
    static std::shared_ptr<ModelData> Model(const std::string& path);
    /// The box around the mesh in its own space; empty (zero size at the origin) for an empty
    /// name or a mesh that cannot be loaded.
    static Bounds LocalBounds(const std::string& name);
};

}  // namespace engine
