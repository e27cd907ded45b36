#pragma once
/// Builds objects from content JSON: scenes ("scenes/NAME.json") and templates.
///
/// Reading is three passes: create every object and component (all held inactive), read the
/// fields (references resolve against the ids of the file, so order does not matter), then
/// activate the roots in file order, which runs Awake and OnEnable. Bad content (unknown type,
/// unknown field, wrong-typed value, dangling reference, malformed JSON) logs an error that names
/// the file and the object, and loading goes on without that piece.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace engine {

class World;

class SceneLoader {
public:
    /// Makes `world` load scenes from content files.
    static void Install(World& world);
    /// Loads "scenes/<sceneName>.json" into the world. False when the file is missing or unreadable.
    static bool LoadScene(World& world, const std::string& sceneName);
    /// Builds a scene from parsed JSON (tests, tools). `file` names it in messages.
    static bool BuildScene(World& world, const Json& scene, const std::string& file);
    /// Builds and reads a scene, or a template's root, without activating anything (no Awake,
    /// nothing plays): the content checker's pass, which reports every fault of the file.
    static bool CheckScene(World& world, const Json& scene, const std::string& file);
    static void CheckTemplate(World& world, const Json& root, const std::string& file);
    /// Parses text (well-formed text through JsonFastReader); logs the parse error with its byte
    /// offset and returns discarded JSON on failure.
    static Json Parse(const std::string& text, const std::string& file);

    /// Scene-level settings ("settings": {"fog": {...}}) are handed to the handler of their key
    /// before any object is built.
    using SettingsHandler = std::function<void(const Json& value, ReadContext& context)>;
    static void RegisterSettings(const std::string& key, SettingsHandler handler);

private:
    static bool ReadScene(World& world, const Json& scene, const std::string& file, bool activate);
};

/// Builds one object tree (a template's root) under `parent`; used by Instantiate.
GameObject* BuildObjectTree(World& world, const Json& description, const std::string& file, Transform* parent,
                            const Vec3* position, const Quat* rotation);

}  // namespace engine
