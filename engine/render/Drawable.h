#pragma once
/// Something a camera can show: renderers, particle systems and blob shadows. Each registers
/// itself with the RenderSystem while it is enabled and active; the system asks it to fill the
/// pass of every camera whose culling mask holds its object's layer.
namespace engine {

struct CameraPass;
class RenderResources;

class Drawable {
public:
    virtual ~Drawable() = default;
    /// Adds what this shows to `pass`, uploading meshes and textures through `resources`.
    virtual void Submit(RenderResources& resources, CameraPass& pass) = 0;
};

}  // namespace engine
