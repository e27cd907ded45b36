#pragma once
/// The cutscene letterbox: bars that slide in when a cutscene with letterbox starts and out when
/// it ends; the content is hidden once the disappear clip has played.
/// Content: {"type": "CutsceneUI", "m_content": "@bars", "m_animator": "@bars",
///           "m_letterboxAppear": "clips/ui/LetterboxAppear", "m_letterboxDisappear": "clips/ui/LetterboxDisappear"}
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class CutsceneUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_letterboxAppear;
    std::shared_ptr<engine::AnimationClip> m_letterboxDisappear;

    bool WantsUpdates() const override { return false; }
    void Awake() override;

    /// Shows the bars and plays the appear clip.
    void Appear();
    /// Plays the disappear clip; the bars are hidden when it has stopped (at once without one).
    void Disappear();
    bool Shown() const { return m_content && m_content->activeSelf(); }

    static void Reflect(engine::TypeBuilder<CutsceneUI>& type);

private:
    engine::Routine HideWhenStoppedRoutine();
    void Hide();
    engine::RoutineHandle m_hideRoutine;
};

}  // namespace tromble
