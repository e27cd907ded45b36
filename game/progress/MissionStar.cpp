#include "game/progress/MissionStar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

namespace tromble {
namespace {

// Half the marker's size in its own units: the star's quads fit in a sphere this big.
constexpr float kMarkerRadius = 0.5f;

float LargestScale(const engine::Vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace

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
    // A marker out of view is left as it is: it turns again before it is next drawn.
    const engine::Vec3 position = transform().position();
    if (!camera->SeesSphere(position, kMarkerRadius * LargestScale(transform().lossyScale()))) return;
    const engine::Vec3 toCamera = camera->transform().position() - position;
    if (glm::length(toCamera) > 1e-4f) transform().SetRotation(engine::LookRotation(toCamera));
}

}  // namespace tromble
