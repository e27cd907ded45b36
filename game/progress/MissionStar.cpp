#include "game/progress/MissionStar.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void MissionStar::Reflect(engine::TypeBuilder<MissionStar>& type) {
    type.Operation("Hide", &MissionStar::Hide);
    type.Field("MissionType", &MissionStar::MissionType).Field("MissionSubType", &MissionStar::MissionSubType);
}
TROMBLE_COMPONENT(MissionStar);

void MissionStar::SetMission(tromble::MissionType type, tromble::MissionSubType subType) {
    MissionType = type;
    MissionSubType = subType;
}

bool MissionStar::BelongsTo(tromble::MissionType type, tromble::MissionSubType subType) const {
    return MissionType == type && MissionSubType == subType;
}

void MissionStar::Hide() { gameObject().SetActive(false); }

void MissionStar::LateUpdate() {
    const CameraManager* manager = CameraManager::Instance();
    const engine::Camera* camera = manager && manager->Camera() ? manager->Camera() : engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 toCamera = camera->transform().position() - transform().position();
    if (glm::length(toCamera) > 1e-4f) transform().SetRotation(engine::LookRotation(toCamera));
}

}  // namespace tromble
