#pragma once
/// The revive offer after a death: a five-second countdown bar, the sugar-cube price of this
/// try (10, 20, 30), a video button and a pay button, and a decline button. Exactly one of a
/// revive, a decline or the end of the countdown closes it; every close without a revive shows
/// the failed level-end page. Only the first accepted button press counts.
/// Content: {"type": "RevivePage", ...the Popup settings..., "m_timer": "@bar",
///           "m_revivePriceTexts": ["@price"], "m_scButton": "@payButton", "m_videoButton": "@videoButton"}
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/ui/ObjectWithStates.h"
#include "game/ui/Popup.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace tromble {

class RevivePage : public Popup {
public:
    /// Countdown bar, 1 down to 0.
    engine::Ref<engine::Slider> m_timer;
    std::vector<engine::Ref<engine::Text>> m_revivePriceTexts;
    /// The pay button's looks; the same object carries its UI button.
    engine::Ref<ObjectWithStates> m_scButton;
    /// The video button's looks (not ready while no rewarded video can be shown); its object
    /// carries its UI button.
    engine::Ref<ObjectWithStates> m_videoButton;

    int m_revivePrice = 0;
    bool m_revived = false;
    bool m_buttonPressed = false;

    void Open() override;
    void Close() override;

    /// Bound to the video button: a rewarded video, reviving when it was watched.
    void ReviveWithAd();
    /// Bound to the pay button: pays the price and revives when it can be afforded.
    void ReviveWithSC();
    /// Bound to the decline button: closes the page.
    void SkipRevive();

    bool IsOpen() const { return m_content && m_content->activeSelf(); }

    static void Reflect(engine::TypeBuilder<RevivePage>& type);

private:
    void DoRevive();
    engine::Routine TimerSequence();
    void SetTimer(float value);
    static void SetButtonReady(ObjectWithStates* button, bool ready);

    engine::RoutineHandle m_timerSequence;
    engine::Ref<engine::AudioSource> m_tickTockSource;
};

}  // namespace tromble
