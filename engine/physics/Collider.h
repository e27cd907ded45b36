#pragma once
/// Base of the collider components (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider).
///
/// Attachment: a collider belongs to the nearest Rigidbody with a body on its own object or up
/// its parents (a compound body when that is an ancestor); with none it is static. Moving the
/// transform of a static collider, re-parenting it, or changing the object's scale or layer is
/// picked up before the next physics step (and before queries). The object's lossy scale scales
/// the shape; its layer is the collider's layer.
///
/// The collider touches things while it is enabled on an active object. Disabling it, or
/// deactivating its object, ends its contacts: the exits come with the next physics step,
/// delivered to the other side and, for a disabled collider on an active object, to its own
/// object too. Re-enabling it inside a volume enters again. A destroyed collider is gone: its
/// pairs end without any message, on either side.
///
/// Messages: each contact or trigger pair calls OnCollisionEnter/Stay/Exit or
/// OnTriggerEnter/Stay/Exit on every component of the collider's object and, when the body is
/// on another object, of the body's object (see PhysicsSystem.h for the order and rules).
///
/// Material: friction and bounciness (PhysicMaterial.h), the collider's own ("material" in
/// content, inline or a material path, see PhysicMaterialContent.h) or else the project's
/// default material. Changing it at run time applies from the next physics step.
#include "engine/content/TypeRegistry.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterialContent.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    bool WantsUpdates() const override { return false; }

    /// Triggers report overlaps (OnTrigger...) and never push. Settable at any time.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    /// World-space bounding box (also while disabled); the transform's point when not awake.
    Aabb bounds() const;
    /// The Rigidbody this collider is part of, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// Closest point of the collider to `point`, in world space (`point` itself when inside).
    /// Exact for boxes, spheres and capsules; mesh colliders use their bounding box.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// The material in effect: the collider's own, or its world's default material.
    PhysicMaterial material() const;
    /// Gives the collider its own material; values out of range are logged and clamped.
    void SetMaterial(const PhysicMaterial& material);
    /// Drops the collider's own material: the world's default material applies again.
    void ResetMaterial();
    /// Whether the collider has a material of its own.
    bool hasOwnMaterial() const { return m_material.has_value(); }

    /// The physics world's handle (invalid before Awake and after OnDestroy).
    ColliderId colliderId() const { return m_id; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The shape with the object's scale applied, in the collider's own frame.
    virtual ColliderShape ScaledShape(const Vec3& scale) const = 0;
    /// Centre of the shape in the object's local space (before scale).
    virtual Vec3 LocalCenter() const { return Vec3(0.0f); }
    /// Closest point of the shape to `point`, both in the collider's frame (after scale).
    virtual Vec3 ClosestPointInShape(const ColliderShape& shape, const Vec3& point) const;
    /// Subclasses call this when their shape settings change.
    void ShapeChanged();

    /// Declares the fields every collider has ("isTrigger", "material").
    template <class T>
    static void ReflectCollider(TypeBuilder<T>& type) {
        type.AlsoKnownAs("Collider");
        type.Field("isTrigger", &Collider::m_isTrigger).Field("material", &Collider::m_material);
    }

private:
    friend class PhysicsSystem;

    bool m_isTrigger = false;
    std::optional<PhysicMaterial> m_material;  // none: the world's default
    bool m_touching = false;                   // enabled on an active object
    ColliderId m_id;
    BodyId m_body;  // what m_id is attached to (invalid: static)
    Ref<Rigidbody> m_rigidbody;
    PhysicsSystem* m_system = nullptr;
    // What the physics world was last given, to skip writes that change nothing.
    std::uint64_t m_syncedChange = ~0ull;
    Pose m_syncedCenter;
    Vec3 m_syncedScale{1.0f};
    int m_syncedLayer = 0;
    bool m_syncedListened = true;  // a component of the collider's or its body's object hears triggers
};

}  // namespace engine
