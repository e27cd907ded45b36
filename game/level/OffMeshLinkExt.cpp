/*
 * The type chosen in the scene splits the component into two separate jobs. A master does all its
 * work once in Start and never fills m_link; a sub finds its link in Start and switches it in
 * Update.
 */
#include "game/level/OffMeshLinkExt.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tromble {

void OffMeshLinkExt::Reflect(engine::TypeBuilder<OffMeshLinkExt>& type) {
    type.Field("m_type", &OffMeshLinkExt::m_type);
}
TROMBLE_COMPONENT(OffMeshLinkExt);

void OffMeshLinkExt::Start() {
    if (m_type == Type::Master) {
        DuplicateSceneLinks();
        return;
    }
    m_link = engine::Ref<engine::OffMeshLink>(GetComponent<engine::OffMeshLink>());
    if (!m_link) engine::Log::Warning("OffMeshLinkExt on '" + name() + "' has no navigation link on its object");
}

void OffMeshLinkExt::DuplicateSceneLinks() {
    engine::World& world = engine::World::Get();
    // Taken before copying, so the copies are not copied again.
    const std::vector<engine::OffMeshLink*> sources = world.FindObjectsOfType<engine::OffMeshLink>();
    for (const engine::OffMeshLink* source : sources) {
        // The copy is created inactive and switched on at the end of the loop body, once its link
        // has all its settings.
        engine::GameObject* copy = world.CreateGameObject("OffMeshLink-Duplicate", false);
        copy->transform().SetPositionAndRotation(source->transform().position(), source->transform().rotation());
        // Keeping the world pose stops the master's own position, rotation or scale from moving
        // the copy off its source.
        copy->transform().SetParent(&transform(), true);
        auto* link = copy->AddComponent<engine::OffMeshLink>();
        link->startTransform = source->startTransform;
        link->endTransform = source->endTransform;
        link->startPoint = source->startPoint;
        link->endPoint = source->endPoint;
        link->bidirectional = source->bidirectional;
        link->radius = source->radius;
        link->SetActivated(source->activated());
        copy->SetActive(true);
    }
}

void OffMeshLinkExt::Update() {
    if (m_type != Type::Sub) return;
    // The flag is rewritten every frame, so an activation set elsewhere on a sub's link does not
    // last.
    if (engine::OffMeshLink* link = m_link.Get()) link->SetActivated(!link->occupied());
}

}  // namespace tromble
