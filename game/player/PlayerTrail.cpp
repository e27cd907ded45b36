/*
 * One-time setup at start hands later motion to a follower component, so the trail needs no
 * updates of its own.
 */
#include "game/player/PlayerTrail.h"

#include "game/camera/FollowTarget.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void PlayerTrail::Start() {
    PlayerCharacter* player = PlayerCharacter::Instance();
    if (!player) return;
    auto* follower = gameObject().AddComponent<FollowTarget>();
    follower->Initialize(kFollowSpeed, &player->transform(), true, true);
    follower->m_offset = engine::Vec3(0.0f, kHeight, 0.0f);
    // Without a parent, no other object's motion adds to the follower's.
    transform().SetParent(nullptr, true);
}

void PlayerTrail::Reflect(engine::TypeBuilder<PlayerTrail>&) {}
TROMBLE_COMPONENT(PlayerTrail);

}  // namespace tromble
