#pragma once
/// Base of every modal panel: a component whose visible part, `m_content` (a child object), is
/// shown when the popup opens and hidden when it closes, with optional appear and disappear
/// clips. Opening and closing set the scene PopupManager's shared acting flag until the clip
/// has played, so the manager serialises transitions.
///
/// Popups are opened either through the manager's stack (PopupOpenButton, PopupCloseButton)
/// or directly with Open and Close by their owner; a direct one never enters the stack.
///
/// Content: {"type": "Popup", "m_content": "@panel", "m_animator": "@popup",
///           "m_appearAnimation": "clips/ui/PopupAppear", "m_disappearAnimation": "clips/ui/PopupDisappear"}
/// A derived popup declares its own Reflect and calls ReflectPopup there, which also makes it answer to
/// "Popup" in event lists and lookups by type name.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class PopupManager;

class Popup : public engine::Component {
public:
    /// The child object that holds the visuals; must not be the popup's own object.
    engine::Ref<engine::GameObject> m_content;
    /// Plays the appear and disappear clips; may be empty (no animation).
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_appearAnimation;
    std::shared_ptr<engine::AnimationClip> m_disappearAnimation;

    /// False until the popup's Start has run, then true.
    virtual bool ReadyToOpen() const { return m_readyToOpen; }
    /// Finds the scene's PopupManager, registers the clips on the animation component, checks
    /// the content node, becomes ready and hides the content. Overrides call this first.
    void Start() override;
    /// Shows the content, sets the acting flag and plays the appear clip; the flag clears when
    /// the clip has stopped playing (at once without a clip). Ignored until ReadyToOpen.
    virtual void Open();
    /// Sets the acting flag and plays the disappear clip; when it has stopped playing (at once
    /// without a clip) the flag clears and the content is hidden.
    virtual void Close();

    void SetReadiness(bool ready) { m_readyToOpen = ready; }
    /// Stores the animation component and registers each given clip on it under its own name.
    void SetClips(engine::Animation* animator, std::shared_ptr<engine::AnimationClip> appear,
                  std::shared_ptr<engine::AnimationClip> disappear);
    /// Plays `clip` by its name when the animation component and the clip are set.
    void PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip);
    /// Stops the open or close routine that is running, if any.
    void StopOnGoingRoutine();
    /// The scene's manager found at Start (null when there was none).
    PopupManager* Manager() const { return m_popupManager.Get(); }

    static void Reflect(engine::TypeBuilder<Popup>& type) { ReflectPopup(type); }
    /// The settings and operations every popup shares, for the Reflect of a derived type.
    template <class T>
    static void ReflectPopup(engine::TypeBuilder<T>& type) {
        type.Field("m_content", &Popup::m_content)
            .Field("m_animator", &Popup::m_animator)
            .Field("m_appearAnimation", &Popup::m_appearAnimation)
            .Field("m_disappearAnimation", &Popup::m_disappearAnimation);
        type.Operation("Open", &Popup::Open).Operation("Close", &Popup::Close);
        if constexpr (!std::is_same_v<T, Popup>) type.AlsoKnownAs("Popup");
    }

private:
    engine::Routine OpenRoutine();
    engine::Routine CloseRoutine();
    bool ClipPlaying() const { return m_animator && m_animator->IsPlaying(); }
    void SetActing(bool acting);
    void ShowContent(bool shown);
    /// Runs `routine` as the ongoing routine; `finish` runs instead when it cannot start.
    void RunOngoing(engine::Routine routine, void (Popup::*finish)());
    void FinishOpen();
    void FinishClose();

    engine::Ref<PopupManager> m_popupManager;
    engine::RoutineHandle m_onGoingRoutine;
    bool m_readyToOpen = false;
};

}  // namespace tromble
