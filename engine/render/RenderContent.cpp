/*
 * Connects images, glTF models and rectangles to content loading, through two asset loaders and a
 * field codec.
 */
#include "engine/render/RenderContent.h"

namespace engine {

bool RegisterRenderAssets() {
    Assets::RegisterLoader<Bitmap>({".png", ".jpg"}, [](const std::string& file, const std::string&) {
        Bitmap image = Bitmap::Load(file);  // logs what went wrong
        // An image without pixels becomes a null pointer, not an empty asset.
        return image.Empty() ? nullptr : std::make_shared<Bitmap>(std::move(image));
    });
    Assets::RegisterLoader<ModelData>({".gltf", ".glb"}, [](const std::string& file, const std::string&) {
        std::optional<ModelData> model = LoadGltf(file);  // logs what went wrong
        return model ? std::make_shared<ModelData>(std::move(*model)) : nullptr;
    });
    // The constant result lets the header run this function as the initialiser of a global.
    return true;
}

bool FieldCodec<RectF>::Read(const Json& value, RectF& out, ReadContext& context) {
    float numbers[4] = {};
    // Values go into a local array first, so a failed read leaves out unchanged.
    if (!codec::ReadFloats(value, numbers, 4, 4, context, "rectangle [x, y, width, height]")) return false;
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

}  // namespace engine
