// Conversions between our types and Bullet's, shape building, and the collider lookups shared
// by contacts and queries.
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>
#include <string>

namespace engine {

btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// Quat's constructor takes w first while Bullet's takes it last, so the two conversions list the
// components in different orders.
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// Expresses `child`, given in the parent's frame, in the frame the parent is given in. A parent at
// (1, 0, 0) turned 90 degrees about Y puts a child at (0, 0, 1) at (2, 0, 0). Normalizing keeps
// rounding errors from building up when results are composed again.
Pose Compose(const Pose& parent, const Pose& child) {
    return Pose{parent.position + parent.rotation * child.position, glm::normalize(parent.rotation * child.rotation)};
}

namespace {

constexpr float kMinimumSize = 1e-4f;
constexpr float kHullMargin = 0.01f;

// Absolute value with a floor, logging when the value had to change.
float Dimension(float value, const char* what) {
    // A value of -2 becomes 2, and 0 becomes kMinimumSize.
    const float fixed = std::max(std::fabs(value), kMinimumSize);
    // The negated comparison also catches NaN, for which a plain `value < kMinimumSize` would be
    // false.
    if (!(value >= kMinimumSize) || !std::isfinite(value)) {
        Log::Warning(std::string("Physics: collider ") + what + " " + std::to_string(value) +
                     " is not positive; using " + std::to_string(fixed));
    }
    // NaN and infinity both pass through the max above, so they are replaced by 1 here.
    return std::isfinite(fixed) ? fixed : 1.0f;
}

std::unique_ptr<btCollisionShape> BuildBox(const BoxShape& box) {
    // btBoxShape takes half extents. Size (1, 1, 0.1) has a smallest half of 0.05 and gets a
    // margin of 0.01; from a smallest half of 0.2 upwards the margin stays at 0.04.
    const btVector3 half(Dimension(box.size.x, "box size x") * 0.5f, Dimension(box.size.y, "box size y") * 0.5f,
                         Dimension(box.size.z, "box size z") * 0.5f);
    auto shape = std::make_unique<btBoxShape>(half);
    // Bullet keeps the box's outer size and rounds its corners by the margin; keep thin boxes thin.
    shape->setMargin(std::min(btScalar(0.04), half.minAxis() * btScalar(0.2)));
    return shape;
}

std::unique_ptr<btCollisionShape> BuildCapsule(const CapsuleShape& capsule) {
    const float radius = Dimension(capsule.radius, "capsule radius");
    const float height = Dimension(capsule.height, "capsule height");
    // Bullet's capsule height leaves out the caps. Height 2 with radius 0.5 gives a cylinder of 1;
    // height 0.8 with the same radius would give -0.2, so it is held at 0 and the shape is a
    // sphere.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (capsule.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case 1:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        default:
            Log::Warning("Physics: capsule axis " + std::to_string(capsule.axis) + " is not 0, 1 or 2; using Y");
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

// Must pass before BuildHull or BuildTriangleMesh runs, because both use the indices on `vertices`
// without a range check. It stops at the first bad index.
bool ValidateMesh(const MeshShape& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        Log::Error("Physics: mesh collider needs three indices per triangle and at least one triangle (has " +
                   std::to_string(mesh.indices.size()) + " indices)");
        return false;
    }
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            Log::Error("Physics: mesh collider index " + std::to_string(index) + " is out of range (" +
                       std::to_string(mesh.vertices.size()) + " vertices)");
            return false;
        }
    }
    return true;
}

std::unique_ptr<btCollisionShape> BuildHull(const MeshShape& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Going through the indices leaves out vertices that no triangle uses, though a shared vertex
    // is added once per use. The false argument puts off the bounds update, which is then done
    // once after the loop rather than for each point.
    for (std::uint32_t index : mesh.indices) {
        hull->addPoint(ToBt(mesh.vertices[index]), false);
    }
    hull->recalcLocalAabb();
    // Reduces the collected points to those that form the hull, so collision tests have fewer to
    // visit.
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    return hull;
}

// The returned shape keeps a pointer to the triangle data instead of copying it, so the owner of
// `outMesh` must keep it alive for longer than the shape. The true argument selects Bullet's
// quantized, more compact bounds tree.
std::unique_ptr<btCollisionShape> BuildTriangleMesh(const MeshShape& mesh, std::unique_ptr<btTriangleMesh>& outMesh) {
    outMesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        outMesh->addTriangle(ToBt(mesh.vertices[mesh.indices[i]]), ToBt(mesh.vertices[mesh.indices[i + 1]]),
                             ToBt(mesh.vertices[mesh.indices[i + 2]]));
    }
    return std::make_unique<btBvhTriangleMeshShape>(outMesh.get(), true);
}

}  // namespace

// Returns false only for an invalid mesh, and then leaves both outputs untouched; bad dimensions
// of other shapes are corrected by Dimension. `outMesh` is filled only for a triangle mesh.
// Bullet's BVH triangle mesh is meant for objects that do not move, which is why `convexOnly`
// swaps it for a hull.
bool BuildShape(const ColliderShape& shape, bool convexOnly, std::unique_ptr<btCollisionShape>& outShape,
                std::unique_ptr<btTriangleMesh>& outMesh) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        outShape = BuildBox(*box);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        outShape = std::make_unique<btSphereShape>(Dimension(sphere->radius, "sphere radius"));
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        outShape = BuildCapsule(*capsule);
    } else {
        const auto& mesh = std::get<MeshShape>(shape);
        if (!ValidateMesh(mesh)) {
            return false;
        }
        outShape = convexOnly ? BuildHull(mesh) : BuildTriangleMesh(mesh, outMesh);
    }
    return true;
}

// The user index says which record type the user pointer holds, so the two must be set together,
// or a cast here would read the wrong type. A collider object may have no body and then counts as
// Static.
ContactSide SideOf(const btCollisionObject* object) {
    ContactSide side;
    if (object->getUserIndex() == kObjectBody) {
        side.body = static_cast<const BodyRecord*>(object->getUserPointer());
    } else if (object->getUserIndex() == kObjectCollider) {
        side.collider = static_cast<const ColliderRecord*>(object->getUserPointer());
        side.body = side.collider->body;
    }
    side.motion = side.body ? side.body->desc.motion : BodyMotion::Static;
    return side;
}

// Finds the collider behind a hit, trying the most direct source first: the object's own collider,
// then the record on the hit shape, then the compound child at `childIndex`. Null means that the
// object carries no record or the index names no child.
const ColliderRecord* ResolveCollider(const btCollisionObject* object, const btCollisionShape* hitShape,
                                      int childIndex) {
    const ContactSide side = SideOf(object);
    if (side.collider) {
        return side.collider;
    }
    if (!side.body) {
        return nullptr;
    }
    if (hitShape && hitShape->getUserPointer()) {
        return static_cast<const ColliderRecord*>(hitShape->getUserPointer());
    }
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // The index is checked because getChildShape does not check it itself; -1, for example,
        // ends here.
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(childIndex);
    }
    // When the body's shape is not a compound, `childIndex` is ignored and the shape itself
    // carries the record.
    return static_cast<const ColliderRecord*>(shape->getUserPointer());
}

bool PassesQuery(const ColliderRecord& collider, std::uint32_t mask, bool hitTriggers) {
    return MaskHasLayer(mask, collider.desc.layer) && (hitTriggers || !collider.desc.isTrigger);
}

// Coarser than PassesQuery for a body: one layer shared between solidLayers and `mask` is enough.
// With solidLayers 0b0110, mask 0b0100 passes and 0b1000 does not. A pass does not say which of
// the body's colliders matches; that takes ResolveCollider and PassesQuery on the hit.
// `hitTriggers` counts only for an object that is a collider itself.
bool ObjectMayPassQuery(const btCollisionObject* object, std::uint32_t mask, bool hitTriggers) {
    const ContactSide side = SideOf(object);
    if (side.collider) {
        return PassesQuery(*side.collider, mask, hitTriggers);
    }
    return side.body && (side.body->solidLayers & mask) != 0;
}

}  // namespace engine
