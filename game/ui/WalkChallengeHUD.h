#pragma once
/// The walk-challenge timer: once shown, it shows the play time as "m:ss.mmm" every frame.
/// Content: {"type": "WalkChallengeHUD", "m_content": "@timer", "m_timeText": "@timerText"}
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace tromble {

class WalkChallengeHUD : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Text> m_timeText;

    /// Shows the timer (bound in content).
    void SetActive();
    void Update() override;

    static void Reflect(engine::TypeBuilder<WalkChallengeHUD>& type);
};

}  // namespace tromble
