#pragma once
/// The caption of a death on the in-game interface ("哦 不!" for a fall...), also used by the
/// racing HUD for points and the final lap. The caption is written into every text field, the
/// content is shown while the animation player plays its default clip, and hidden once it
/// stops.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "game/player/DeathCause.h"

namespace engine {
class Text;
}

namespace tromble {

class DeathCauseEffect : public engine::Component {
public:
    /// Shown while the caption plays.
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Animation> m_animator;
    /// Every field receives the caption.
    std::vector<engine::Ref<engine::Text>> m_texts;

    bool WantsUpdates() const override { return false; }

    /// The captions a death by `cause` picks from (empty for a cause outside the table).
    static const std::vector<std::string>& Captions(DeathCause cause);
    /// A caption picked uniformly (engine random source); empty for a cause without captions.
    static std::string PickCaption(DeathCause cause);

    /// Shows a random caption of `cause`.
    void Animate(DeathCause cause);
    /// Shows "+" and `points`, restarting the clip.
    void AnimateRacingObject(int points);
    /// Shows "最后一圈!", restarting the clip.
    void AnimateFinalLap();

    static void Reflect(engine::TypeBuilder<DeathCauseEffect>& type);

private:
    void SetCaption(const std::string& caption);
    void Play();
    engine::Routine HideWhenStoppedRoutine();

    engine::RoutineHandle m_hideRoutine;
};

}  // namespace tromble
