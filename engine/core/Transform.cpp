/*
 * Stores each pose relative to its parent and derives the world pose on demand. A pose write ends
 * in MarkDirty, which flags the whole subtree; the next world read rebuilds the matrix, asking the
 * parent for its own first, and caches it. World setters convert into the parent's space and then
 * use the local setters. SetParent and DetachFromParent keep the parent pointer and the parent's
 * child list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Transform::MarkDirty() {
    ++s_changeEpoch;
    ++m_changeCount;
    m_worldDirty = true;
    // Does not stop at children that are already dirty, because their change counts must also rise
    // with each write above them.
    for (Transform* child : m_children) child->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& position) {
    m_localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Normalized on each write, so that many small turns do not let the length drift away from
    // one.
    m_localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
    m_localScale = scale;
    MarkDirty();
}

void Transform::ResetLocal() {
    m_localPosition = Vec3(0.0f);
    m_localRotation = IdentityQuat();
    m_localScale = Vec3(1.0f);
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (m_worldDirty) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and
        // position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
        Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                     glm::scale(Mat4(1.0f), m_localScale);
        if (m_parent) {
            m_localToWorld = m_parent->localToWorldMatrix() * local;
            // Kept apart from the matrix, whose axes may carry scale and shear. The parent's cache
            // was refreshed by the line above.
            m_worldRotation = glm::normalize(m_parent->rotation() * m_localRotation);
        } else {
            m_localToWorld = local;
            m_worldRotation = m_localRotation;
        }
        m_worldDirty = false;
    }
    return m_localToWorld;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat Transform::rotation() const {
    // Called for its side effect of refreshing the cached rotation.
    localToWorldMatrix();
    return m_worldRotation;
}

Vec3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? Vec3(m_parent->worldToLocalMatrix() * Vec4(position, 1.0f)) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& point) const { return Vec3(localToWorldMatrix() * Vec4(point, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    return Vec3(worldToLocalMatrix() * Vec4(point, 1.0f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const { return glm::inverse(rotation()) * direction; }

void Transform::Translate(const Vec3& offset, bool selfSpace) {
    SetPosition(position() + (selfSpace ? rotation() * offset : offset));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool selfSpace) {
    const Quat turn = Euler(eulerDegrees);
    // Multiplying the turn on the right applies it about the object's own axes, on the left about
    // the world's.
    if (selfSpace) {
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Qualified to reach the free function, which this member's name would otherwise hide.
    SetPosition(engine::RotateAround(position(), point, turn));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vec3& worldPosition, const Vec3& worldUp) {
    const Vec3 direction = worldPosition - position();
    // Target and position coincide, so there is no direction to face and the rotation stays as it
    // is.
    if (glm::length(direction) < 1e-9f) return;
    SetRotation(LookRotation(direction, worldUp));
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->m_parent) top = top->m_parent;
    return top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so it counts as its own child; SetParent relies on that to
    // refuse parenting an object to itself.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

// Leaves the cached world pose alone, so a caller that goes on using this transform must mark it
// dirty afterwards, as SetParent does.
void Transform::DetachFromParent() {
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    ++s_hierarchyEpoch;
    ++s_changeEpoch;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + name() + "' to its own descendant '" + parent->name() + "'");
        return;
    }
    // Read before detaching, while the old parent chain still defines the world pose.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    ++s_hierarchyEpoch;
    if (worldPositionStays) {
        m_localPosition = parent ? Vec3(parent->worldToLocalMatrix() * Vec4(worldPosition, 1.0f)) : worldPosition;
        m_localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3. An
        // axis on which the parent is 0 cannot be divided out and becomes 0.
        m_localScale = Vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
    }
    MarkDirty();
    GameObject& object = gameObject();
    // The moved objects take over the new parent's scene; without a parent they keep the scene id
    // they had.
    if (parent) {
        const int sceneId = parent->gameObject().sceneId();
        object.VisitHierarchy(true, [sceneId](const GameObject& o) {
            const_cast<GameObject&>(o).m_sceneId = sceneId;
            return true;
        });
    }
    // A root has no parent that could switch it off, so the parent counts as active.
    if (object.m_world) object.UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform '" + name() + "': child index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t begin = 0;
    while (current && begin <= path.size()) {
        // When no slash is left, find returns npos and min turns it into the end of the path.
        // "Body/LeftArm" gives the parts [0, 4) and [5, 12).
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string part = path.substr(begin, end - begin);
        const Transform* next = nullptr;
        // The first child with a matching name wins. If the path then fails below it, later
        // siblings of the same name are not tried.
        for (const Transform* child : current->m_children) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (end == path.size()) break;
        begin = end + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Changes only the order among siblings; the pose and the change counters stay as they are.
void Transform::SetAsLastSibling() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.push_back(this);
}

}  // namespace engine
