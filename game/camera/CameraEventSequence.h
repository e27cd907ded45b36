#pragma once
/// A cutscene: camera events played in order as one routine.
///
/// Activate(): the camera manager starts a cutscene (input off, state InCutscene); each event is
/// activated in turn and held for its duration in scaled time (a skipped cutscene runs at time
/// scale 5, so the holds pass five times faster); after the last one the end camera setup, if
/// any, ends the cutscene; then `HasCompleted` is set and the player's present pose becomes its
/// revive point. Without an end setup the run stays in the cutscene state. A sequence plays
/// once per activation and stays completed.
#include <optional>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "game/camera/CameraEvent.h"
#include "game/camera/CameraSetup.h"
#include "game/camera/PositionRotationPair.h"

namespace tromble {

class CameraEventSequence : public engine::Component {
public:
    /// The player may fast-forward it.
    bool m_skippable = true;
    /// Letterbox bars are shown while it plays.
    bool m_letterbox = true;
    /// The viewpoints, in order.
    std::vector<engine::Ref<CameraEvent>> m_sequence;
    /// Applied when the sequence ends; may be absent.
    engine::Ref<CameraSetup> m_endCameraSetup;
    /// Set once the sequence has run to its end.
    bool HasCompleted = false;

    bool WantsUpdates() const override { return false; }

    /// Plays the sequence.
    void Activate();
    /// The world pose of event `index`'s camera; none (logged) for an index outside the sequence
    /// or an event without a camera.
    std::optional<PositionRotationPair> GetCameraWorldDataByIndex(int index) const;

    static void Reflect(engine::TypeBuilder<CameraEventSequence>& type);

private:
    engine::Routine EventSequence();
};

}  // namespace tromble
