/*
 * Shows a short caption and takes it away again. Each entry point writes the text first; Play then
 * activates the content, starts the animation and launches a coroutine that hides the content once
 * the animation has stopped. The coroutine's handle is kept between calls, so that a new caption
 * can cancel the pending hide of the one before.
 */
#include "game/player/DeathCauseEffect.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace tromble {

// The lists are function statics, built once on the first call, so the returned reference stays
// valid after the call.
const std::vector<std::string>& DeathCauseEffect::Captions(DeathCause cause) {
    using Cause = DeathCause;
    static const std::vector<std::string> notOnGround{"哦 不!", "哦 哦!", "不不不!"};
    static const std::vector<std::string> burnt{"伯伦!", "热的!"};
    static const std::vector<std::string> squished{"劈啪声!", "压扁!"};
    static const std::vector<std::string> cut{"切片!", "切割!"};
    static const std::vector<std::string> drown{"GRPLBLPR!", "空气?!"};
    static const std::vector<std::string> hit{"哎哟!", "为什么?!"};
    static const std::vector<std::string> none;
    switch (cause) {
        case Cause::NotOnGround:
            return notOnGround;
        case Cause::Burnt:
            return burnt;
        case Cause::Squished:
            return squished;
        case Cause::Cut:
            return cut;
        case Cause::Drown:
            return drown;
        case Cause::Hit:
            return hit;
    }
    return none;
}

std::string DeathCauseEffect::PickCaption(DeathCause cause) {
    const std::vector<std::string>& captions = Captions(cause);
    // Indexing an empty list would be undefined, so a cause without captions gives an empty
    // string.
    if (captions.empty()) return {};
    // Relies on an exclusive upper bound: three captions give Range(0, 3), which must yield index
    // 0, 1 or 2.
    return captions[engine::Random::Range(0, static_cast<int>(captions.size()))];
}

void DeathCauseEffect::Animate(DeathCause cause) {
    SetCaption(PickCaption(cause));
    Play();
}

void DeathCauseEffect::AnimateRacingObject(int points) {
    SetCaption("+" + std::to_string(points));
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);  // restarts the clip
    Play();
}

void DeathCauseEffect::AnimateFinalLap() {
    SetCaption("最后一圈!");
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
    Play();
}

void DeathCauseEffect::SetCaption(const std::string& caption) {
    for (const auto& ref : m_texts)
        if (engine::Text* text = ref.Get()) text->text = caption;
}

void DeathCauseEffect::Play() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
    if (engine::Animation* animator = m_animator.Get()) animator->Play();
    // The hide routine is only started while this object is active in the hierarchy; the caption
    // is already set by then.
    if (!gameObject().activeInHierarchy()) return;
    // Without this, the routine of an earlier caption, waiting on the same animator, would run
    // beside the new one.
    StopCoroutine(m_hideRoutine);
    m_hideRoutine = StartCoroutine(HideWhenStoppedRoutine());
}

engine::Routine DeathCauseEffect::HideWhenStoppedRoutine() {
    // The reference is read again on each check, so one that turns null ends the wait instead of
    // being dereferenced.
    co_await engine::WaitWhile([this] {
        const engine::Animation* animator = m_animator.Get();
        return animator && animator->IsPlaying();
    });
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

void DeathCauseEffect::Reflect(engine::TypeBuilder<DeathCauseEffect>& type) {
    type.Field("m_content", &DeathCauseEffect::m_content)
        .Field("m_animator", &DeathCauseEffect::m_animator)
        .Field("m_texts", &DeathCauseEffect::m_texts);
    type.Operation("Animate", &DeathCauseEffect::Animate)
        .Operation("AnimateRacingObject", &DeathCauseEffect::AnimateRacingObject)
        .Operation("AnimateFinalLap", &DeathCauseEffect::AnimateFinalLap);
}
TROMBLE_COMPONENT(DeathCauseEffect);

}  // namespace tromble
