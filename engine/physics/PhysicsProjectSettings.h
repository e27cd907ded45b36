#pragma once
/// The "physics" section of content/settings/project.json, the settings every new physics
/// world starts from:
///
///     "physics": {
///       "gravity": [0, -9.81, 0],
///       "queriesHitTriggers": true,
///       "ignoreLayerCollisions": [["Player", "Props"], ["Ground", 12]],
///       "defaultMaterial": {"dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0}
///     }
///
/// Layers are named as in the "layers" section (which is read first) or given by number. The
/// ignore list is the whole exception list of the matrix: every other pair of layers collides.
/// The default material (inline, or a material path as for colliders) is the material of every
/// collider without one of its own.
#include "engine/content/FieldCodec.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

class PhysicsProjectSettings {
public:
    /// The project's settings, as read from the settings file (defaults without one).
    static PhysicsSettings& Defaults();
    /// Reads a "physics" section into `settings`. Bad entries are logged and skipped.
    static void Read(const Json& section, ReadContext& context, PhysicsSettings& settings);
    /// Settings for a new physics world: Defaults() with the current names of engine::Layers.
    static PhysicsSettings ForNewWorld();
};

}  // namespace engine
