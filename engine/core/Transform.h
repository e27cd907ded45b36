#pragma once
/// Position, rotation and scale of a GameObject, with parenting.
/// Local values are stored; world values are derived through the parent chain (cached and
/// invalidated down the hierarchy when anything above changes).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    bool WantsUpdates() const override { return false; }

    Vec3 localPosition() const { return m_localPosition; }
    Quat localRotation() const { return m_localRotation; }
    Vec3 localScale() const { return m_localScale; }
    Vec3 localEulerAngles() const { return EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    /// Local position, rotation and scale back to identity.
    void ResetLocal();

    Vec3 position() const;
    Quat rotation() const;
    /// World scale, ignoring shear from rotated non-uniform parents.
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 forward() const { return rotation() * Vectors::Forward; }
    Vec3 right() const { return rotation() * Vectors::Right; }
    Vec3 up() const { return rotation() * Vectors::Up; }
    void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }

    /// Matrix from this transform's local space to world space.
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 InverseTransformPoint(const Vec3& point) const;
    Vec3 TransformDirection(const Vec3& direction) const { return rotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const;

    /// Moves by `offset` in world space (or in local axes when `selfSpace`).
    void Translate(const Vec3& offset, bool selfSpace = false);
    /// Turns by Euler angles about local axes (or world axes when `!selfSpace`).
    void Rotate(const Vec3& eulerDegrees, bool selfSpace = true);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPosition, const Vec3& worldUp = Vectors::Up);

    Transform* parent() const { return m_parent; }
    Transform* root();
    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    /// Parenting to one's own descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    /// Finds a descendant by a path of names separated by '/' ("Body/LeftArm").
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    /// Counts pose writes; physics and rendering use it to notice moved transforms.
    std::uint64_t changeCount() const { return m_changeCount; }
    /// Counts every pose write, re-parenting and layer change of any object in the process, so a
    /// system can tell at a glance that nothing it follows moved since it last looked.
    static std::uint64_t ChangeEpoch() { return s_changeEpoch; }
    /// Counts every re-parenting in the process (a subset of ChangeEpoch()).
    static std::uint64_t HierarchyEpoch() { return s_hierarchyEpoch; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    Vec3 m_localPosition{0.0f};
    Quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_localToWorld{1.0f};
    mutable Quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_worldDirty = true;
    std::uint64_t m_changeCount = 0;
    static inline std::uint64_t s_changeEpoch = 0;
    static inline std::uint64_t s_hierarchyEpoch = 0;
};

}  // namespace engine
