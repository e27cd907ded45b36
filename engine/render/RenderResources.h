#pragma once
/// The device copies of what renderers name: meshes by mesh name (primitives and glTF models)
/// and textures by image asset, uploaded on first use and kept for the device's life.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMaterial.h"

namespace engine {

class Font;

/// One drawable piece of a mesh name: a primitive has one, a model one per part.
struct MeshPart {
    MeshId mesh = MeshId::None;
    Color color = Colors::White;  ///< the model part's base colour (white for primitives)
};

class RenderResources {
public:
    explicit RenderResources(RenderDevice& device) : m_device(device) {}

    RenderDevice& Device() { return m_device; }

    /// The device meshes of a mesh name (see MeshSource). Empty for an empty name, and for a
    /// name that is neither a primitive nor a loadable model (logged once).
    const std::vector<MeshPart>& Mesh(const std::string& name);
    /// The device texture of an image (repeating, smooth), made on first use and cached per
    /// image object: an asset loaded by path is one image, so one texture per path. Pixels
    /// changed in place later are not uploaded again. None for a null or empty image.
    TextureId Texture(const std::shared_ptr<Bitmap>& image);
    /// `material` for the device, its image uploaded.
    Material Resolve(const RenderMaterial& material) { return material.ToDevice(Texture(material.texture)); }
    /// `font`, else the default font; null (with one warning) when there is neither.
    const Font* FontOr(const std::shared_ptr<Font>& font);

private:
    std::vector<MeshPart> Upload(const std::string& name);

    struct CachedTexture {
        std::shared_ptr<Bitmap> image;  // keeps the key's address from being reused
        TextureId texture = TextureId::None;
    };

    RenderDevice& m_device;
    std::unordered_map<std::string, std::vector<MeshPart>> m_meshes;
    std::unordered_map<const Bitmap*, CachedTexture> m_textures;
    bool m_reportedNoFont = false;
};

}  // namespace engine
