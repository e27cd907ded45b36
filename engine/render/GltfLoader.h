#pragma once
/// Meshes from glTF 2.0 files (.gltf with embedded or side buffers, or .glb).
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// One triangle primitive of a glTF file, with its node transforms already applied.
struct ModelPart {
    std::string name;  ///< the glTF mesh's name
    MeshData mesh;
    Color baseColor = Colors::White;  ///< the material's base colour factor
};

struct ModelData {
    std::vector<ModelPart> parts;
};

/// Reads every triangle primitive reachable from the default scene (or from every root node
/// when the file names no scene): positions, normals (flat ones are made when missing), first
/// UV set and indices. glTF is right-handed with +Z at the front of the asset; we mirror X so
/// that the asset faces +Z in our left-handed world, and reverse the triangles' winding so
/// that they keep facing outwards.
/// Returns nothing and logs an error naming the file when it cannot be read; primitives that
/// are not triangle lists or lack positions are skipped with a warning.
std::optional<ModelData> LoadGltf(const std::string& path);

}  // namespace engine
