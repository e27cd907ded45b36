/*
 * Turns a list of sampled property values into as few writes to each object as possible. Apply
 * takes one path's run of writes, finds the object through a cache, merges the values into a
 * Pending and then sets each touched group once. The cache also carries Euler angles from one call
 * to the next, since they cannot be recovered reliably from a rotation. CallEvent is separate and
 * uses none of this state.
 */
#include "engine/anim/PoseWriter.h"

#include "engine/anim/AnimatedColor.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Gathers the writes aimed at one target so each transform is written once per property group.
struct Pending {
    Vec3 position;
    Vec3 euler;
    Quat rotation;
    Vec3 scale;
    Color color;
    bool hasPosition = false, hasEuler = false, hasRotation = false, hasScale = false, hasColor = false;
    // -1 means that no write touched the flag; 0 and 1 are the requested states.
    int active = -1;
};

// Relies on the members of a group being consecutive in the enum, in component order:
// LocalPositionZ minus LocalPositionX must be 2.
int AxisOf(ClipProperty property, ClipProperty firstOfGroup) {
    return static_cast<int>(property) - static_cast<int>(firstOfGroup);
}

void Collect(Pending& pending, const PropertyWrite& write, const Transform& transform, AnimatedColor* colorTarget) {
    const ClipProperty p = write.property;
    if (p >= ClipProperty::LocalPositionX && p <= ClipProperty::LocalPositionZ) {
        // The first write of a group starts from the current value, so unanimated axes survive:
        // position (1, 2, 3) with a write of 5 to Y becomes (1, 5, 3).
        if (!pending.hasPosition) pending.position = transform.localPosition();
        pending.position[AxisOf(p, ClipProperty::LocalPositionX)] = write.value;
        pending.hasPosition = true;
    } else if (p >= ClipProperty::LocalEulerAnglesX && p <= ClipProperty::LocalEulerAnglesZ) {
        // Needs no seeding here, because Apply has already filled `euler` from the target's hint.
        pending.euler[AxisOf(p, ClipProperty::LocalEulerAnglesX)] = write.value;
        pending.hasEuler = true;
    } else if (p >= ClipProperty::LocalRotationX && p <= ClipProperty::LocalRotationW) {
        if (!pending.hasRotation) pending.rotation = transform.localRotation();
        const int axis = AxisOf(p, ClipProperty::LocalRotationX);
        if (axis == 3) pending.rotation.w = write.value;
        else pending.rotation[axis] = write.value;
        pending.hasRotation = true;
    } else if (p >= ClipProperty::LocalScaleX && p <= ClipProperty::LocalScaleZ) {
        if (!pending.hasScale) pending.scale = transform.localScale();
        pending.scale[AxisOf(p, ClipProperty::LocalScaleX)] = write.value;
        pending.hasScale = true;
    } else if (p == ClipProperty::Active) {
        pending.active = write.value >= 0.5f ? 1 : 0;
    } else if (colorTarget) {
        // Whatever matched no earlier group is taken as a colour channel, so a new property needs
        // its own branch above.
        if (!pending.hasColor) pending.color = colorTarget->GetAnimatedColor();
        float* channels[] = {&pending.color.r, &pending.color.g, &pending.color.b, &pending.color.a};
        *channels[AxisOf(p, ClipProperty::ColorR)] = write.value;
        pending.hasColor = true;
    }
}

AnimatedColor* ColorTargetOf(GameObject& object) {
    for (const auto& component : object.components())
        if (auto* target = dynamic_cast<AnimatedColor*>(component.get())) return target;
    return nullptr;
}

}  // namespace

PoseWriter::Target* PoseWriter::Resolve(GameObject& root, std::string_view path) {
    // Paths are relative to the root, so entries found under another root are useless and the
    // cache starts again.
    if (m_root != &root) {
        m_targets.clear();
        m_root = &root;
    }
    auto it = m_targets.find(path);
    if (it == m_targets.end() || !it->second.transform) {
        Transform* transform = path.empty() ? &root.transform() : root.transform().Find(std::string(path));
        // A failed lookup is not cached, so a child added later is found by the next Apply.
        if (!transform) return nullptr;
        Target target;
        target.transform = Ref<Transform>(transform);
        target.eulerHint = transform->localEulerAngles();
        target.writtenRotation = transform->localRotation();
        it = m_targets.insert_or_assign(std::string(path), target).first;
    }
    return &it->second;
}

void PoseWriter::Apply(GameObject& root, const std::vector<PropertyWrite>& writes) {
    std::size_t i = 0;
    while (i < writes.size()) {
        // Writes come grouped by path; handle one path's run at a time.
        const std::string_view path = writes[i].path;
        std::size_t end = i;
        while (end < writes.size() && writes[end].path == path) ++end;
        Target* target = Resolve(root, path);
        if (!target) {
            i = end;
            continue;
        }
        Transform& transform = *target->transform;
        // One rotation has many Euler forms, so angles read back may differ from those written and
        // would spoil a clip that animates a single axis. The hint is therefore refreshed only
        // when something else has changed the rotation.
        if (transform.localRotation() != target->writtenRotation) target->eulerHint = transform.localEulerAngles();
        AnimatedColor* colorTarget = nullptr;
        for (std::size_t k = i; k < end; ++k)
            if (writes[k].property >= ClipProperty::ColorR) colorTarget = ColorTargetOf(transform.gameObject());
        Pending pending;
        pending.euler = target->eulerHint;
        for (std::size_t k = i; k < end; ++k) Collect(pending, writes[k], transform, colorTarget);
        if (pending.hasPosition) transform.SetLocalPosition(pending.position);
        // The components were set one by one, so together they need not have unit length.
        if (pending.hasRotation) transform.SetLocalRotation(glm::normalize(pending.rotation));
        if (pending.hasEuler) {
            // Runs after the quaternion write, so Euler angles win when a run holds both.
            transform.SetLocalRotation(Euler(pending.euler));
            target->eulerHint = pending.euler;
        }
        // Read back rather than copied, so an adjustment made by the setter is not mistaken for an
        // outside change next time.
        target->writtenRotation = transform.localRotation();
        if (pending.hasScale) transform.SetLocalScale(pending.scale);
        // hasColor is set only when a colour target exists, so the pointer is not null here.
        if (pending.hasColor) colorTarget->SetAnimatedColor(pending.color);
        if (pending.active >= 0) transform.gameObject().SetActive(pending.active == 1);
        i = end;
    }
}

bool PoseWriter::CallEvent(GameObject& object, const std::string& function) {
    bool found = false;
    // Operations may change the component list. The fixed count keeps components appended
    // meanwhile from being called, and the size test in the loop keeps the index in range after a
    // removal.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        const TypeInfo* type = TypeRegistry::Instance().TypeOf(component);
        const OperationInfo* operation = type ? type->FindOperation(function) : nullptr;
        // An operation that takes an argument is passed over and does not count as found.
        if (!operation || operation->argument != EventArgument::Kind::None) continue;
        found = true;
        operation->invoke(component, EventArgument{});
    }
    return found;
}

}  // namespace engine
