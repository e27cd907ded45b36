/*
 * Plays one clip on pointer down and another on pointer up. Both handlers use the player and clips
 * stored by SetClips, which Start calls with the values from the content.
 */
#include "game/ui/ButtonAnimation.h"

#include "game/ui/UiClips.h"

namespace tromble {

void ButtonAnimation::Reflect(engine::TypeBuilder<ButtonAnimation>& type) {
    type.Field("m_animator", &ButtonAnimation::m_animator)
        .Field("m_downClip", &ButtonAnimation::m_downClip)
        .Field("m_upClip", &ButtonAnimation::m_upClip);
}
TROMBLE_COMPONENT(ButtonAnimation);

void ButtonAnimation::Start() { SetClips(m_animator.Get(), m_downClip, m_upClip); }

// The clips are taken by value because Start passes this object's own members: the copies can be
// moved back without emptying them first. A later call replaces the player and both clips for the
// next press.
void ButtonAnimation::SetClips(engine::Animation* animator, std::shared_ptr<engine::AnimationClip> downClip,
                               std::shared_ptr<engine::AnimationClip> upClip) {
    m_animator = animator;
    m_downClip = std::move(downClip);
    m_upClip = std::move(upClip);
    RegisterClip(animator, m_downClip);
    RegisterClip(animator, m_upClip);
}

void ButtonAnimation::OnPointerDown(const engine::PointerEventData&) { PlayClip(m_animator.Get(), m_downClip); }
void ButtonAnimation::OnPointerUp(const engine::PointerEventData&) { PlayClip(m_animator.Get(), m_upClip); }

}  // namespace tromble
