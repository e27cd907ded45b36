#pragma once
/// Press and release sounds of a UI element: when created it takes the catalogue's hammer hit
/// (press) and level unlock (release) sounds, and plays them flat on pointer down and up, each
/// only when it has a clip.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "game/audio/AudioClipData.h"

namespace tromble {

class ButtonAudio : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    AudioClipData m_downAudio;
    AudioClipData m_upAudio;

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ButtonAudio>& type);

private:
    static void Play(const AudioClipData& sound);
};

}  // namespace tromble
