#pragma once
/// A soft dark disc on the ground under its object: the cheap shadow of characters and props.
/// The ground is taken to lie `heightOffset` below the object (there is no ground probe), so
/// place the object at the character's feet or set the offset to the height above them.
/// Shown and hidden with its object or its enabled flag; it follows its object. It stands for
/// the shadow of the object it was made under (its parent when it awoke, kept when a game
/// detaches the blob to trail its figure): while the blob is enabled, that object and
/// everything below it cast no shadow-map shadow.
#include "engine/content/TypeRegistry.h"
#include "engine/render/Drawable.h"

namespace engine {

class BlobShadow : public Component, public Drawable {
public:
    /// Radius of the disc in world units.
    float radius = 0.5f;
    /// Darkness at the centre, 0 to 1.
    float opacity = 0.5f;
    /// How far below the object the ground is, world units.
    float heightOffset = 0.0f;

    /// Where the disc lies: the object's position lowered by `heightOffset`.
    Vec3 GroundPoint() const;
    /// The object whose shadow the blob stands for: its parent when it awoke, else its own.
    const Transform* Figure() const;

    void Submit(RenderResources& resources, CameraPass& pass) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(TypeBuilder<BlobShadow>& type);

private:
    Ref<Transform> m_figure;
};

}  // namespace engine
