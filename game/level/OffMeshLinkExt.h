#pragma once
/// Helpers for the jump links of the navigation mesh.
///
/// - A `Master` copies, when it starts, every navigation link in the scene: each copy is a new
///   object "OffMeshLink-Duplicate" at the source link's position and rotation, a child of the
///   master, carrying a link with the source's settings.
/// - A `Sub` takes the link on its own object and keeps it usable only while no agent crosses
///   it (activated = not occupied), so two agents never jump through it at once.
#include "engine/content/TypeRegistry.h"
#include "engine/nav/OffMeshLink.h"

namespace tromble {

class OffMeshLinkExt : public engine::Component {
public:
    enum class Type { Master = 0, Sub = 1 };

    Type m_type = Type::Master;
    /// Runtime (Sub): the link on this object.
    engine::Ref<engine::OffMeshLink> m_link;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<OffMeshLinkExt>& type);

private:
    void DuplicateSceneLinks();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::OffMeshLinkExt::Type, Master, Sub);
