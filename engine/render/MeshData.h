#pragma once
/// Triangle meshes on the CPU, before they are uploaded to a device, and the generated
/// primitives the game's characters, props and levels are built from.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
    /// sRGB, multiplied with the material's colour (models paint their parts with it).
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// Indexed triangle list. Front faces wind clockwise seen from outside (left-handed world).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// True when the index count is a multiple of 3 and every index names a vertex.
    bool IsValid() const;
    /// Smallest and largest vertex position (both zero for an empty mesh).
    void Bounds(Vec3& min, Vec3& max) const;
};

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

/// The mesh of a primitive, centred on the origin, in these sizes (world units):
/// cube 1 x 1 x 1; sphere diameter 1; capsule and cylinder diameter 1, height 2 along Y;
/// plane 10 x 10 in XZ facing +Y (10 x 10 cells); quad 1 x 1 in XY facing -Z (towards a
/// camera that looks along +Z). UVs run 0 to 1 over each face (V up).
MeshData MakePrimitive(PrimitiveType type);

MeshData MakeCube(float size = 1.0f);
/// UV sphere with `segments` around Y and `rings` from pole to pole.
MeshData MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// Cylinder of `height` along Y capped with hemispheres; `height` includes the caps.
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
MeshData MakePlane(float size = 10.0f, int cells = 10);
MeshData MakeQuad(float size = 1.0f);

}  // namespace engine
