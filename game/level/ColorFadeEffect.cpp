/*
 * Splits a fade into two halves that meet in m_color: the coroutines compute the colour, and
 * Update paints it on the targets each frame. StartSequence runs FadeSequence, which awaits one
 * Fade after another. Enabling resets the colour, and disabling stops the coroutines.
 */
#include "game/level/ColorFadeEffect.h"

#include "engine/core/Time.h"

namespace tromble {

void ColorFadeEffect::Reflect(engine::TypeBuilder<ColorFadeEffect>& type) {
    type.Field("m_sprites", &ColorFadeEffect::m_sprites)
        .Field("m_images", &ColorFadeEffect::m_images)
        .Field("m_texts", &ColorFadeEffect::m_texts)
        .Field("m_startColor", &ColorFadeEffect::m_startColor)
        .Field("m_endColor", &ColorFadeEffect::m_endColor)
        .Field("m_fadeTime", &ColorFadeEffect::m_fadeTime)
        .Field("m_disableObjectsAfter", &ColorFadeEffect::m_disableObjectsAfter)
        .Field("m_pingPong", &ColorFadeEffect::m_pingPong)
        .Field("m_startOnEnable", &ColorFadeEffect::m_startOnEnable);
    type.Operation("StartSequence", &ColorFadeEffect::StartSequence)
        .Operation("SetObjectsEnabled", &ColorFadeEffect::SetObjectsEnabled);
}
TROMBLE_COMPONENT(ColorFadeEffect);

// Lets one visitor serve three unrelated lists. Empty references are skipped, so a list may have
// gaps.
template <class F>
void ColorFadeEffect::ForEachTarget(F&& visit) {
    for (const auto& sprite : m_sprites)
        if (auto* target = sprite.Get()) visit(*target);
    for (const auto& image : m_images)
        if (auto* target = image.Get()) visit(*target);
    for (const auto& text : m_texts)
        if (auto* target = text.Get()) visit(*target);
}

void ColorFadeEffect::OnEnable() {
    m_color = m_startColor;
    ApplyColor();
    if (m_startOnEnable) StartSequence();
    // Brings back targets that an earlier fade switched off at its end.
    if (m_disableObjectsAfter) SetObjectsEnabled(true);
}

void ColorFadeEffect::OnDisable() { StopAllCoroutines(); }

// Paints even when no fade runs, so a colour set on a target from elsewhere is overwritten.
void ColorFadeEffect::Update() { ApplyColor(); }

void ColorFadeEffect::ApplyColor() {
    ForEachTarget([this](auto& target) { target.color = m_color; });
}

void ColorFadeEffect::SetObjectsEnabled(bool enabled) {
    ForEachTarget([enabled](engine::Component& target) { target.SetEnabled(enabled); });
}

void ColorFadeEffect::StartSequence() {
    // Without this, an older sequence would go on writing m_color alongside the new one.
    StopAllCoroutines();
    StartCoroutine(FadeSequence());
}

engine::Routine ColorFadeEffect::FadeSequence() {
    co_await Fade(m_startColor, m_endColor);
    if (!m_pingPong) {
        if (m_disableObjectsAfter) SetObjectsEnabled(false);
        co_return;
    }
    // Left only when the coroutine is stopped, by a restart or by disabling.
    while (true) {
        co_await Fade(m_endColor, m_startColor);
        co_await Fade(m_startColor, m_endColor);
    }
}

engine::Routine ColorFadeEffect::Fade(engine::Color from, engine::Color to) {
    // With a fade time of 2 s and frames of 0.02 s, progress grows by 0.01, so a fade takes about
    // 100 frames. Each fade waits at least one frame, even if the step is huge, so the ping-pong
    // loop cannot spin without yielding.
    for (float progress = 0.0f; progress < 1.0f; progress += engine::Time::DeltaTime() / m_fadeTime) {
        m_color = engine::Lerp(from, to, progress);
        co_await engine::NextFrame();
    }
}

}  // namespace tromble
