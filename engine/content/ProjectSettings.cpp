/*
 * Reads the project settings file and hands each top-level section to the code that understands
 * it: layer names to ReadLayers, the others to the handler registered under the section's name.
 * Handlers must be registered before Load runs, since a section without one is reported as unknown
 * and skipped.
 */
#include "engine/content/ProjectSettings.h"

#include <map>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Layers.h"

namespace engine {
namespace {

// A function-local static exists from its first use, so handlers can be registered during static
// initialisation, whatever the order of the modules.
std::map<std::string, ProjectSettings::Handler>& Handlers() {
    static std::map<std::string, ProjectSettings::Handler> handlers;
    return handlers;
}

void ReadLayers(const Json& section, ReadContext& context) {
    if (!section.is_object()) {
        context.Error("\"layers\" must map layer numbers to names");
        return;
    }
    for (auto it = section.begin(); it != section.end(); ++it) {
        int layer = -1;
        try {
            // std::stoi throws for a key such as "abc" and for a number too large for an int; only
            // that entry is dropped.
            layer = std::stoi(it.key());
        } catch (const std::exception&) {
            context.Error("layer key '" + it.key() + "' is not a number");
            continue;
        }
        std::string name;
        if (FieldCodec<std::string>::Read(it.value(), name, context)) Layers::SetName(layer, name);
    }
}

}  // namespace

void ProjectSettings::Register(const std::string& section, Handler handler) {
    // Registering a section again replaces its earlier handler.
    Handlers()[section] = std::move(handler);
}

bool ProjectSettings::Load() {
    const auto file = Assets::Resolve("settings/project", {".json"});
    if (!file) return true;
    const auto text = Assets::ReadText(*file);
    if (!text) return false;
    const Json settings = SceneLoader::Parse(*text, "settings/project.json");
    if (settings.is_discarded()) return false;
    ReadContext context;
    context.file = "settings/project.json";
    if (!settings.is_object()) {
        context.Error("the settings file must be a JSON object");
        return false;
    }
    // Sections come in sorted key order, not file order. Errors inside one are reported through
    // the context and leave the result true.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        context.fieldName = it.key();
        if (it.key() == "layers") {
            ReadLayers(it.value(), context);
        } else if (auto handler = Handlers().find(it.key()); handler != Handlers().end()) {
            handler->second(it.value(), context);
        } else {
            context.Error("unknown settings section");
        }
    }
    return true;
}

}  // namespace engine
