#pragma once
/// Render data in content files: images (".png", ".jpg") and glTF models (".gltf", ".glb") are
/// assets by path, cached and shared; rectangles are written [x, y, width, height].
#include "engine/content/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GltfLoader.h"

TROMBLE_ASSET_TYPE(engine::Bitmap);
TROMBLE_ASSET_TYPE(engine::ModelData);

namespace engine {

/// Registers the image and model loaders with Assets. Runs by itself in any program that
/// includes this header; calling it again changes nothing.
bool RegisterRenderAssets();
inline const bool g_renderAssetsRegistered = RegisterRenderAssets();

template <>
struct FieldCodec<RectF> {
    static bool Read(const Json& value, RectF& out, ReadContext& context);
};

}  // namespace engine
