#pragma once
/// Draws a mesh at its object's transform: a primitive by name ("Cube", "Sphere", "Capsule",
/// "Cylinder", "Plane", "Quad"; sizes in MeshData.h) or a glTF model by content path. A model
/// draws each of its parts with the material colour times the part's base colour.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    /// Empty: nothing is drawn.
    std::string mesh;

    /// The mesh's box placed by the object's transform.
    Bounds bounds() const override;
    void Submit(RenderResources& resources, CameraPass& pass) override;

    static void Reflect(TypeBuilder<MeshRenderer>& type);
};

}  // namespace engine
