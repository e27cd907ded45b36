#pragma once
/// Game-wide settings from content/settings/project.json, read once at start-up:
/// "layers" ({"8": "Ground", ...}) here, and any other section by the module that registered
/// a handler for it (physics: gravity, collision matrix, queries hitting triggers).
#include <functional>
#include <string>

#include "engine/content/FieldCodec.h"

namespace engine {

class ProjectSettings {
public:
    using Handler = std::function<void(const Json& section, ReadContext& context)>;
    static void Register(const std::string& section, Handler handler);
    /// Reads the settings file; a missing file leaves every default. False on a malformed file.
    static bool Load();
};

}  // namespace engine
