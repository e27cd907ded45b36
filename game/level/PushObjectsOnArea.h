#pragma once
/// A trigger volume that pushes what stands in it: after all per-frame updates, every object in
/// the area moves by `m_pushForce` × frame time (its position, not through physics).
///
/// Rules: a collider tagged "Player" stands for the player's object; with `m_onlyAffectPlayer`
/// nothing else counts; otherwise objects in `m_ignoreObjects` are skipped and any other
/// collider's own object counts. Exit removes by the same selection, so the player leaves the
/// area as soon as any one of its colliders leaves. An object is in the area at most once.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class PushObjectsOnArea : public engine::Component {
public:
    /// Units per second.
    engine::Vec3 m_pushForce{0.0f};
    bool m_onlyAffectPlayer = false;
    std::vector<engine::Ref<engine::GameObject>> m_ignoreObjects;

    // Runtime state: the objects in the area, without duplicates.
    std::vector<engine::Ref<engine::GameObject>> m_objectsInArea;

    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PushObjectsOnArea>& type);

private:
    /// The object a collider stands for in this area, or null when it does not count.
    engine::GameObject* Selected(engine::Collider& collider) const;
};

}  // namespace tromble
