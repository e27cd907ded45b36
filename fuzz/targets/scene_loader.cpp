// Scene and template files: any bytes as a scene's JSON, built through the type registry into a
// World (templates it names come from the content folders).
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(scene_loader) {
    engine::Log::SetPrintToStderr(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Json scene = engine::SceneLoader::Parse(text, "fuzz.json");
    if (scene.is_discarded()) return;
    engine::World world;
    engine::SceneLoader::BuildScene(world, scene, "fuzz.json");
}
