/*
 * Parses the "physics" section of the project settings and hands out the settings for new physics
 * worlds. A handler registered during static initialization sends the section to Read, which fills
 * the shared Defaults() object key by key. ForNewWorld later copies that object and adds the layer
 * names, so the section has to be read before a world is made for its values to count there.
 */
#include "engine/physics/PhysicsProjectSettings.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicMaterialContent.h"

namespace engine {

namespace {

const bool g_registered = [] {
    ProjectSettings::Register("physics", [](const Json& section, ReadContext& context) {
        PhysicsProjectSettings::Read(section, context, PhysicsProjectSettings::Defaults());
    });
    return true;
}();

// A layer given by name or number; -1 (logged) when it is neither.
int ReadLayer(const Json& value, ReadContext& context) {
    if (value.is_string()) {
        const int layer = Layers::NameToLayer(value.get<std::string>());
        if (layer < 0) context.Error("unknown layer \"" + value.get<std::string>() + "\"");
        return layer;
    }
    // Starts at -1, so the value is a rejected layer until a number has been read and checked
    // against the range.
    int layer = -1;
    if (!FieldCodec<int>::Read(value, layer, context)) return -1;
    if (!IsValidLayer(layer)) {
        context.Error("layer " + std::to_string(layer) + " is out of range 0-31");
        return -1;
    }
    return layer;
}

void ReadIgnoreList(const Json& list, ReadContext& context, PhysicsSettings& settings) {
    if (!list.is_array()) {
        context.Error("expected an array of layer pairs, got " + codec::Describe(list));
        return;
    }
    // Starting from a full matrix makes the list replace earlier exceptions instead of adding to
    // them: an empty array makes all layers collide again. A value that is not an array returns
    // above and leaves the matrix alone.
    settings.collisionMasks = PhysicsSettings::AllCollide();
    for (const Json& pair : list) {
        if (!pair.is_array() || pair.size() != 2) {
            context.Error("expected a pair of layers, got " + codec::Describe(pair));
            continue;
        }
        // Both layers are read before either is tested, so a pair with two bad entries logs both.
        const int a = ReadLayer(pair[0], context);
        const int b = ReadLayer(pair[1], context);
        if (a >= 0 && b >= 0) settings.SetLayerCollision(a, b, false);
    }
}

}  // namespace

PhysicsSettings& PhysicsProjectSettings::Defaults() {
    // A function-local static is built on first use, so it is ready whenever the registered
    // handler or another caller asks for it.
    static PhysicsSettings settings;
    return settings;
}

void PhysicsProjectSettings::Read(const Json& section, ReadContext& context, PhysicsSettings& settings) {
    if (!section.is_object()) {
        context.Error("the physics settings must be an object, got " + codec::Describe(section));
        return;
    }
    // Errors are reported against context.fieldName, so it is extended for each key and restored
    // at the end. With an outer name of "physics", the key "gravity" gives "physics.gravity".
    const std::string outer = context.fieldName;
    for (auto it = section.begin(); it != section.end(); ++it) {
        context.fieldName = outer + "." + it.key();
        if (it.key() == "gravity") {
            FieldCodec<Vec3>::Read(it.value(), settings.gravity, context);
        } else if (it.key() == "queriesHitTriggers") {
            FieldCodec<bool>::Read(it.value(), settings.queriesHitTriggers, context);
        } else if (it.key() == "ignoreLayerCollisions") {
            ReadIgnoreList(it.value(), context, settings);
        } else if (it.key() == "defaultMaterial") {
            std::optional<PhysicMaterial> material;  // null keeps the built-in default
            FieldCodec<std::optional<PhysicMaterial>>::Read(it.value(), material, context);
            if (material) settings.defaultMaterial = *material;
        } else {
            context.Error("unknown physics setting");
        }
    }
    context.fieldName = outer;
}

PhysicsSettings PhysicsProjectSettings::ForNewWorld() {
    PhysicsSettings settings = Defaults();
    // Read does not touch layerNames, so they are taken from Layers at this moment; the copy does
    // not follow later renames.
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) settings.layerNames[layer] = Layers::LayerToName(layer);
    return settings;
}

}  // namespace engine
