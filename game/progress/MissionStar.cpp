#include "game/progress/MissionStar.h"

#include "engine/core/GameObject.h"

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

}  // namespace tromble
