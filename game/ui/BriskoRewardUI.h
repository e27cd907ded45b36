#pragma once
/// The partner reward panel: shows an amount of sugar cubes and pays it when its button is
/// pressed, then slides away. What opens it, with which amount, is up to the content.
///
/// The panel pays once per opening: it counts as closed from the press on, so a second press
/// while the closing clip plays pays nothing.
/// Content: {"type": "BriskoRewardUI", "m_sugarAmountText": "@amount", "m_content": "@panel",
///           "m_animator": "@panel", "m_appearClip": "clips/ui/PopupAppear",
///           "m_disappearClip": "clips/ui/PopupDisappear"}; its button calls Collect.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class BriskoRewardUI : public SingletonBehaviour<BriskoRewardUI> {
public:
    BriskoRewardUI() { m_dontDestroyOnLoad = false; }

    engine::Ref<engine::Text> m_sugarAmountText;
    int m_sugarAmount = 0;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_appearClip;
    std::shared_ptr<engine::AnimationClip> m_disappearClip;

    bool WantsUpdates() const override { return false; }
    void Initialize(int amount);
    void Open();
    void Collect();
    bool IsOpen() const { return m_isOpen; }

    static void Reflect(engine::TypeBuilder<BriskoRewardUI>& type);

private:
    engine::Routine HideAfterClip();
    void Play(const std::shared_ptr<engine::AnimationClip>& clip);

    bool m_isOpen = false;
};

}  // namespace tromble
