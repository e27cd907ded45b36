#pragma once
/// Fades sprites, UI images and UI texts from a start colour to an end colour.
///
/// - When enabled: the colour resets to `m_startColor` and is applied at once; with
///   `m_startOnEnable` the fade starts; with `m_disableObjectsAfter` the renderers are enabled.
/// - Every frame the current colour is applied to every sprite, image and text.
/// - StartSequence(): restarts the fade. Progress runs from 0 to 1 at frame time / `m_fadeTime`
///   while the colour blends start → end. Without ping-pong it then stops (disabling the
///   renderers with `m_disableObjectsAfter`); with ping-pong it blends end → start the same way
///   and starts over, until the component is disabled.
/// - When disabled its routines stop.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tromble {

class ColorFadeEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
    std::vector<engine::Ref<engine::Image>> m_images;
    std::vector<engine::Ref<engine::Text>> m_texts;
    engine::Color m_startColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_endColor{1.0f, 1.0f, 0.0f, 1.0f};
    /// Runtime: the colour applied this frame.
    engine::Color m_color{1.0f, 0.0f, 0.0f, 1.0f};
    /// Seconds of one fade (start to end).
    float m_fadeTime = 1.0f;
    bool m_disableObjectsAfter = false;
    bool m_pingPong = false;
    bool m_startOnEnable = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// (Re)starts the fade from the start colour.
    void StartSequence();
    /// Enables or disables every sprite renderer, image and text of the effect.
    void SetObjectsEnabled(bool enabled);

    static void Reflect(engine::TypeBuilder<ColorFadeEffect>& type);

private:
    engine::Routine FadeSequence();
    engine::Routine Fade(engine::Color from, engine::Color to);
    void ApplyColor();
    template <class F>
    void ForEachTarget(F&& visit);
};

}  // namespace tromble
