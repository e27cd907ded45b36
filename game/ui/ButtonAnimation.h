#pragma once
/// On a button: plays a press clip when a pointer goes down on it and a release clip when it
/// comes up, on a clip player (usually scaling the button).
/// Content: {"type": "ButtonAnimation", "m_animator": "@play", "m_downClip": "clips/ui/ButtonDown",
///           "m_upClip": "clips/ui/ButtonUp"}.
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace tromble {

class ButtonAnimation : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_downClip;
    std::shared_ptr<engine::AnimationClip> m_upClip;

    /// Registers both clips on the clip player.
    void Start() override;
    bool WantsUpdates() const override { return false; }
    /// Stores the clip player and registers each given clip on it under its own name.
    void SetClips(engine::Animation* animator, std::shared_ptr<engine::AnimationClip> downClip,
                  std::shared_ptr<engine::AnimationClip> upClip);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<ButtonAnimation>& type);
};

}  // namespace tromble
