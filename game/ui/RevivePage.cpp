/*
 * Runs the revive offer from opening to its single outcome. `Open` sets the price, resets the
 * flags and starts the countdown and the ticking sound; after that a button or the end of
 * `TimerSequence` leads to `Close`. `m_revived` tells `Close` whether to show the game-over page,
 * and `m_buttonPressed` makes later presses return at once.
 */
#include "game/ui/RevivePage.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/services/SDKManager.h"
#include "game/ui/IngameUIManager.h"

namespace tromble {

void RevivePage::Reflect(engine::TypeBuilder<RevivePage>& type) {
    ReflectPopup(type);
    type.Field("m_timer", &RevivePage::m_timer)
        .Field("m_revivePriceTexts", &RevivePage::m_revivePriceTexts)
        .Field("m_scButton", &RevivePage::m_scButton)
        .Field("m_videoButton", &RevivePage::m_videoButton);
    type.Operation("ReviveWithAd", &RevivePage::ReviveWithAd)
        .Operation("ReviveWithSC", &RevivePage::ReviveWithSC)
        .Operation("SkipRevive", &RevivePage::SkipRevive);
}
TROMBLE_COMPONENT(RevivePage);

void RevivePage::Open() {
    const GameManager* manager = GameManager::Instance();
    // The try count picks the price and is clamped to the table: with prices 10, 20, 30, try 1
    // gives index 0 and 10, while try 5 is held at index 2 and 30. Without a manager the first
    // price applies.
    const int tryIndex = std::clamp((manager ? manager->TryCount : 1) - 1, 0,
                                    static_cast<int>(Constants::ReviveSCPrices.size()) - 1);
    m_revivePrice = Constants::ReviveSCPrices[tryIndex];
    for (const auto& ref : m_revivePriceTexts)
        if (engine::Text* text = ref.Get()) text->text = std::to_string(m_revivePrice);
    m_revived = false;
    engine::Time::SetTimeScale(1.0f);
    Popup::Open();
    // An earlier countdown is stopped first, so that two never run side by side and close the page
    // twice. On an inactive object none is started.
    StopCoroutine(m_timerSequence);
    if (gameObject().activeInHierarchy()) m_timerSequence = StartCoroutine(TimerSequence());
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_Revive01, false);
    m_tickTockSource = MyAudioManager::PlayFlat(&MyAudioManager::Audio_Clock_Ticking, true);
    // Once greyed, the pay button stays so while the level lives: the balance only falls here.
    if (!ResourceManager::HasEnoughSC(m_revivePrice)) SetButtonReady(m_scButton.Get(), false);
    const SDKManager* ads = SDKManager::Instance();
    SetButtonReady(m_videoButton.Get(), ads && ads->VideoAvailable());
    m_buttonPressed = false;
}

void RevivePage::SetButtonReady(ObjectWithStates* button, bool ready) {
    if (!button) return;
    button->SetReadiness(ready);
    if (engine::Button* ui = button->GetComponent<engine::Button>()) ui->interactable = ready;
}

// The bar gets `1 - t`, where `t` is the elapsed share of `ReviveTime`: at 5 s, a frame of 0.02 s
// adds 0.004. The check after the wait leaves the loop before a value below 0 could reach the
// slider.
engine::Routine RevivePage::TimerSequence() {
    float t = 0.0f;
    while (true) {
        if (engine::Input::GetKeyDown("S")) break;
        SetTimer(1.0f - t);
        t += engine::Time::DeltaTime() / Constants::ReviveTime;
        co_await engine::NextFrame();
        if (t > 1.0f) break;
    }
    Close();
}

void RevivePage::SetTimer(float value) {
    if (engine::Slider* slider = m_timer.Get()) slider->SetValue(value);
}

void RevivePage::ReviveWithAd() {
    if (m_buttonPressed) return;
    m_buttonPressed = true;
    SDKManager* ads = SDKManager::Instance();
    if (!ads) return;
    ads->Video(
        [page = engine::Ref<RevivePage>(this)] {
            if (RevivePage* self = page.Get()) self->DoRevive();
        },
        {});
}

void RevivePage::ReviveWithSC() {
    if (m_buttonPressed) return;
    m_buttonPressed = true;
    // Checked before the deduction, against the price `Open` stored and displayed, so the player
    // pays the amount shown.
    if (!ResourceManager::HasEnoughSC(m_revivePrice)) return;
    ResourceManager::DeductSC(m_revivePrice);
    DoRevive();
}

void RevivePage::SkipRevive() {
    if (m_buttonPressed) return;
    m_buttonPressed = true;
    // Left running, the countdown would call `Close` again and show the game-over page a second
    // time.
    StopCoroutine(m_timerSequence);
    Close();
}

void RevivePage::DoRevive() {
    // Must be set before `Close`, which would otherwise show the game-over page although the
    // player revives.
    m_revived = true;
    Close();
    if (GameManager* manager = GameManager::Instance()) manager->Revive();
    StopCoroutine(m_timerSequence);
}

void RevivePage::Close() {
    Popup::Close();
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_Disappear_01, false);
    if (engine::AudioSource* clock = m_tickTockSource.Get()) clock->Stop();
    m_tickTockSource = nullptr;
    if (!m_revived)
        if (IngameUIManager* ui = IngameUIManager::Instance()) ui->ShowGameover();
}

}  // namespace tromble
