#pragma once
/// The main menu's currency panel: it slides in and out with the main page's buttons.
/// Content: {"type": "MainMenuCurrencyHUD", "m_animator": "@hud", "m_appearClip": "clips/ui/TopBarAppear",
///           "m_disappearclip": "clips/ui/TopBarDisappear"}.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class MainMenuCurrencyHUD : public engine::Component {
public:
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_appearClip;
    std::shared_ptr<engine::AnimationClip> m_disappearclip;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<MainMenuCurrencyHUD>& type);
};

}  // namespace tromble
