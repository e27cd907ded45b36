#pragma once
/// Screen 0 of the menu's pager: the title, the play button and the row of bottom buttons, which
/// slide in and out with their clips; it also shows and hides the racing button.
/// Content: {"type": "MainPage", "m_bottomButtonsAnimator": "@bottom",
///           "m_animBottomButtonsAppear": "clips/ui/BottomButtonsAppear",
///           "m_animBottomButtonsDisappear": "clips/ui/BottomButtonsDisappear", "m_buttonRacing": "@racing"}.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class MainPage : public engine::Component {
public:
    engine::Ref<engine::Animation> m_bottomButtonsAnimator;
    std::shared_ptr<engine::AnimationClip> m_animBottomButtonsAppear;
    std::shared_ptr<engine::AnimationClip> m_animBottomButtonsDisappear;
    /// The racing button, which opens the racing menu; content may place it outside the page.
    engine::Ref<engine::GameObject> m_buttonRacing;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    /// Shows or hides the racing button.
    void SetRacingButton(bool enabled);
    void ShowButtons();
    void HideButtons();

    static void Reflect(engine::TypeBuilder<MainPage>& type);
};

}  // namespace tromble
