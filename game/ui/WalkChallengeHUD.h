#pragma once
/// The walk-challenge timer: once shown, its text follows the run's play time (minutes, seconds
/// and hundredths) every frame. Level content shows it with the operation `SetActive` (the
/// challenge level binds it to the trigger at the start line).
/// Content: {"type": "WalkChallengeHUD", "m_content": "@timerPanel", "m_timeText": "@timerText"}.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tromble {

class WalkChallengeHUD : public engine::Component {
public:
    /// The panel that holds the timer; shown by `SetActive`.
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Text> m_timeText;

    /// Shows `m_content`.
    void SetActive();
    void Update() override;

    static void Reflect(engine::TypeBuilder<WalkChallengeHUD>& type);
};

}  // namespace tromble
