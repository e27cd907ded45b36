/*
 * Plays a list of camera events as one coroutine: it opens the cutscene, activates each event and
 * waits out its duration, then applies the end setup. The events move the camera through the
 * manager; this code only sets their order and timing.
 */
#include "game/camera/CameraEventSequence.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void CameraEventSequence::Reflect(engine::TypeBuilder<CameraEventSequence>& type) {
    type.Field("m_skippable", &CameraEventSequence::m_skippable)
        .Field("m_letterbox", &CameraEventSequence::m_letterbox)
        .Field("m_sequence", &CameraEventSequence::m_sequence)
        .Field("m_endCameraSetup", &CameraEventSequence::m_endCameraSetup);
    type.Operation("Activate", &CameraEventSequence::Activate);
}
TROMBLE_COMPONENT(CameraEventSequence);

void CameraEventSequence::Activate() {
    // The routine's first statement uses the manager unchecked, so it must not be started without
    // one.
    if (!CameraManager::Instance()) {
        engine::Log::Error("Camera event sequence '" + name() +
                           "' was activated without a camera manager in the scene");
        return;
    }
    StartCoroutine(EventSequence());
}

std::optional<PositionRotationPair> CameraEventSequence::GetCameraWorldDataByIndex(int index) const {
    // An empty or destroyed entry is treated like an index out of range.
    const CameraEvent* event = index >= 0 && index < static_cast<int>(m_sequence.size()) ? m_sequence[index].Get()
                                                                                         : nullptr;
    if (!event) {
        engine::Log::Error("Trying to fetch non-existing camera data in " + name());
        return std::nullopt;
    }
    return event->GetCameraWorldData();
}

engine::Routine CameraEventSequence::EventSequence() {
    CameraManager::Instance()->StartCutscene(m_skippable, m_letterbox);
    for (const engine::Ref<CameraEvent>& entry : m_sequence) {
        CameraEvent* event = entry.Get();
        if (!event) {
            engine::Log::Error("Camera event sequence '" + name() + "' has an empty or destroyed event; it is skipped");
            continue;
        }
        event->Activate();
        // The hold starts at activation and includes the camera's travel. With durations of 2 and
        // 3 s, the second event starts at 2 s and the sequence ends at 5 s.
        co_await engine::WaitForSeconds(event->m_duration);
    }
    // The manager is looked up again: the waits above span frames.
    CameraManager* manager = CameraManager::Instance();
    if (CameraSetup* setup = m_endCameraSetup.Get(); setup && manager) manager->EndCutscene(setup);
    // Reached even when no end setup was applied, so completion does not prove that the cutscene
    // state was left.
    HasCompleted = true;
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->SaveRevivePoint(true);
}

}  // namespace tromble
