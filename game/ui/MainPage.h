#pragma once
/// Screen 0 of the menu's pager: the title, the play and racing buttons and the row of bottom
/// buttons, which slide in and out with their clips.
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
    /// The racing button (its menu is not part of the game yet, so content keeps it hidden).
    engine::Ref<engine::GameObject> m_buttonRacing;
    /// Whether the racing mode can be entered; while false the racing button stays hidden.
    bool m_racingAvailable = false;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    /// Shows or hides the racing button (always hidden while racing is not available).
    void SetRacingButton(bool enabled);
    void ShowButtons();
    void HideButtons();

    static void Reflect(engine::TypeBuilder<MainPage>& type);
};

}  // namespace tromble
