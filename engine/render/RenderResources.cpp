/*
 * Turns mesh names and image objects into device ids on first request and answers later requests
 * from two maps that only grow. Failed results are stored too: an unknown mesh name keeps an empty
 * part list, so it is tried and logged once. Fonts are not cached; the lookup falls from the given
 * font to the default one, then to null.
 */
#include "engine/render/RenderResources.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/MeshSource.h"

namespace engine {

const std::vector<MeshPart>& RenderResources::Mesh(const std::string& name) {
    auto it = m_meshes.find(name);
    // Adding more names later does not invalidate returned references, since unordered_map never
    // moves its elements when it rehashes.
    if (it == m_meshes.end()) it = m_meshes.emplace(name, Upload(name)).first;
    return it->second;
}

std::vector<MeshPart> RenderResources::Upload(const std::string& name) {
    if (name.empty()) return {};
    if (auto primitive = MeshSource::Primitive(name)) return {{m_device.PrimitiveMesh(*primitive), Colors::White}};
    std::vector<MeshPart> parts;
    if (auto model = MeshSource::Model(name)) {
        for (const ModelPart& part : model->parts) {
            const MeshId mesh = m_device.CreateMesh(part.mesh);
            // A part the device refuses is dropped, so the list can be shorter than the model's.
            if (mesh != MeshId::None) parts.push_back({mesh, part.baseColor});
        }
    } else {
        Log::Error("Mesh '" + name + "' is neither a primitive nor a model that can be loaded; it is not drawn");
    }
    return parts;
}

TextureId RenderResources::Texture(const std::shared_ptr<Bitmap>& image) {
    if (!image) return TextureId::None;
    auto it = m_textures.find(image.get());
    if (it == m_textures.end()) {
        const TextureId texture = image->Empty() ? TextureId::None : m_device.CreateTexture(*image, {true, true});
        it = m_textures.emplace(image.get(), CachedTexture{image, texture}).first;
    }
    return it->second.texture;
}

const Font* RenderResources::FontOr(const std::shared_ptr<Font>& font) {
    if (font) return font.get();
    if (Font::Default()) return Font::Default().get();
    if (!m_reportedNoFont) Log::Warning("A 3D text has no font and no default font is set; it is not drawn");
    m_reportedNoFont = true;
    return nullptr;
}

}  // namespace engine
