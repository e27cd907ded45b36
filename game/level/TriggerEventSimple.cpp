/*
 * Turns a collider overlap into one list of custom events, with an optional camera sequence.
 * OnTriggerEnter passes the entering object through ShouldTrigger, and Trigger then runs the
 * effects and sets m_activated. Trigger is also registered as an operation; called that way it
 * skips the state, tag and requirement tests but still honours the one-shot guard.
 */
#include "game/level/TriggerEventSimple.h"

#include "engine/physics/Collider.h"
#include "game/camera/CameraEventSequence.h"
#include "game/level/CustomRequirements.h"
#include "game/level/LevelRun.h"
#include "game/level/TriggerableObject.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void TriggerEventSimple::Reflect(engine::TypeBuilder<TriggerEventSimple>& type) {
    type.Field("m_allowMultipleRuns", &TriggerEventSimple::m_allowMultipleRuns)
        .Field("m_stopPlayerOnTrigger", &TriggerEventSimple::m_stopPlayerOnTrigger)
        .Field("m_triggerableByPlayer", &TriggerEventSimple::m_triggerableByPlayer)
        .Field("m_triggerableObjectIdentifiers", &TriggerEventSimple::m_triggerableObjectIdentifiers)
        .Field("m_triggerRequirements", &TriggerEventSimple::m_triggerRequirements)
        .Field("m_customEvents", &TriggerEventSimple::m_customEvents)
        .Field("m_cameraSequence", &TriggerEventSimple::m_cameraSequence);
    type.Operation("Trigger", &TriggerEventSimple::Trigger)
        .Operation("StartCustomEvents", &TriggerEventSimple::StartCustomEvents);
}
TROMBLE_COMPONENT(TriggerEventSimple);

void TriggerEventSimple::Start() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void TriggerEventSimple::OnTriggerEnter(engine::Collider& other) {
    if (ShouldTrigger(other.gameObject())) Trigger();
}

bool TriggerEventSimple::ShouldTrigger(const engine::GameObject& object) {
    if (!LevelRun::IsState(GameState::Ingame)) return false;
    if (m_triggerableByPlayer && object.CompareTag(LevelRun::PlayerTag)) {
        // For a tagged player the requirements alone decide; a refusal here does not fall through
        // to the identifier list. With m_triggerableByPlayer off, the player is judged by that
        // list like other objects.
        CustomRequirements* requirements = m_triggerRequirements.Get();
        return !requirements || requirements->CanTrigger(object);
    }
    return TriggerableObject::IsAccepted(object, m_triggerableObjectIdentifiers);
}

void TriggerEventSimple::Trigger() {
    if (!m_allowMultipleRuns && m_activated) return;
    if (CameraEventSequence* sequence = m_cameraSequence.Get()) sequence->Activate();
    PlayerCharacter* player = LevelRun::Player();
    if (m_stopPlayerOnTrigger && player) player->StopForceMove();
    // Runs after StopForceMove, so a forced move started by these events is not cancelled here.
    // The events fire even when there is no player.
    StartCustomEvents();
    m_activated = true;
    if (player) {
        player->IsInHazardZone = false;
        player->UpdateParentingGround();
    }
}

}  // namespace tromble
