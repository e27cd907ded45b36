/*
 * Drives the wheel page as a state machine: InitializeState stores the state in the wheel and sets
 * buttons, dimming and highlight to match, and the other methods lead into it. Open makes the
 * wheel active and enters Initial; Update watches the free-spin timer and passes swipes to the
 * wheel. A video request ends in OnVideoSuccess or OnVideoFailed. The wheel's Active flag doubles
 * as the page's open flag, so the page counts as closed while its closing clip still plays.
 */
#include "game/spinner/SpinnerPage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/services/SDKManager.h"
#include "game/spinner/SpinnerAudio.h"
#include "game/spinner/SpinnerButtonCollect.h"
#include "game/spinner/SpinnerOpenButton.h"
#include "game/spinner/SpinnerTimer.h"
#include "game/ui/MainMenu.h"

namespace tromble {

void SpinnerPage::Reflect(engine::TypeBuilder<SpinnerPage>& type) {
    ReflectSingleton(type);
    type.Field("m_spinner", &SpinnerPage::m_spinner)
        .Field("m_content", &SpinnerPage::m_content)
        .Field("m_animator", &SpinnerPage::m_animator)
        .Field("m_appearClip", &SpinnerPage::m_appearClip)
        .Field("m_disappearClip", &SpinnerPage::m_disappearClip)
        .Field("m_buttonBonusSpin", &SpinnerPage::m_buttonBonusSpin)
        .Field("m_buttonCollect", &SpinnerPage::m_buttonCollect)
        .Field("m_buttonClose", &SpinnerPage::m_buttonClose)
        .Field("m_swipeTutorial", &SpinnerPage::m_swipeTutorial)
        .Field("m_swipeFinger", &SpinnerPage::m_swipeFinger)
        .Field("m_adFailedPopup", &SpinnerPage::m_adFailedPopup);
    type.Operation("Open", &SpinnerPage::Open)
        .Operation("Close", &SpinnerPage::Close)
        .Operation("ActivateSpinThroughVideo", &SpinnerPage::ActivateSpinThroughVideo)
        .Operation("CloseAdResult", &SpinnerPage::CloseAdResult);
}
TROMBLE_COMPONENT(SpinnerPage);

// A duplicate page that fails to register leaves before touching its camera. The registered page
// switches its camera off, since the menu's cameras film the screen until HandOverScreen(true).
void SpinnerPage::Awake() {
    if (!RegisterSingleton()) return;
    m_camera = GetComponent<engine::Camera>();
    if (m_camera) m_camera->SetEnabled(false);
}

void SpinnerPage::Start() { Initialize(); }

void SpinnerPage::Initialize() {
    SetSpinnerActive(false);
    m_spinTimer = GetComponent<SpinnerTimer>();
    m_audio = GetComponentInChildren<SpinnerAudio>(true);
    m_openSpinnerButton = engine::FindObjectOfType<SpinnerOpenButton>(true);
    if (m_openSpinnerButton) m_openSpinnerButton->SetNotificationEnabled(SpinnerTimer::FreeSpinActive());
}

void SpinnerPage::SetSpinnerActive(bool active) {
    if (m_spinner) m_spinner->Active = active;
}

void SpinnerPage::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// One flag swaps both sides, so the menu and the page do not film at the same time. Without a menu
// only the page's own camera changes.
void SpinnerPage::HandOverScreen(bool toWheel) {
    if (MainMenu* menu = MainMenu::Instance()) {
        menu->SetMenuCameras(!toWheel);
        if (menu->MainPage) toWheel ? menu->MainPage->HideButtons() : menu->MainPage->ShowButtons();
    }
    if (m_camera) m_camera->SetEnabled(toWheel);
}

void SpinnerPage::Open() {
    if (!m_spinner) {
        engine::Log::Error("SpinnerPage has no wheel (m_spinner): it cannot open");
        return;
    }
    // The wheel stands only while the page shows: hidden, it costs no drawing and no physics.
    m_spinner->gameObject().SetActive(true);
    SetSpinnerActive(true);
    // Remembers whether the spin was already due at opening. InitializeState(Initial) below
    // handles that one, so Update must not enter Initial a second time for it.
    m_hadFreeSpin = SpinnerTimer::FreeSpinActive();
    m_videoPending = false;
    SetShown(m_content, true);
    if (m_animator && !m_appearClip.empty()) m_animator->Play(m_appearClip);
    m_spinner->OnPageOpen();
    if (m_audio) m_audio->PlayAppear();
    InitializeState(Spinner::State::Initial, 0);
    HandOverScreen(true);
}

void SpinnerPage::Close() {
    // Cleared first, because HideWhenStill takes IsOpen() after the clip as the sign that the page
    // was opened again.
    SetSpinnerActive(false);
    SetShown(m_buttonBonusSpin, false);
    if (m_buttonCollect) m_buttonCollect->gameObject().SetActive(false);
    SetShown(m_swipeTutorial, false);
    if (m_animator && !m_disappearClip.empty()) m_animator->Play(m_disappearClip);
    if (m_audio) m_audio->PlayDisappear();
    StartCoroutine(HideWhenStill());
}

engine::Routine SpinnerPage::HideWhenStill() {
    while (m_animator && m_animator->IsPlaying()) co_await engine::NextFrame();
    // Opened again while the closing clip played: the page stays.
    if (IsOpen()) co_return;
    SetShown(m_content, false);
    if (m_spinner) m_spinner->gameObject().SetActive(false);
    HandOverScreen(false);
}

// The full setup runs only when the caller's wheel is the one this page holds. With no page, or a
// page holding another wheel, the state is just stored and no button or dimming changes.
void SpinnerPage::InitializeStateIfPresent(Spinner::State state, int collectPrize, Spinner& spinner) {
    if (SpinnerPage* page = Instance(); page && page->m_spinner.Get() == &spinner) {
        page->InitializeState(state, collectPrize);
        return;
    }
    spinner.state = state;
}

void SpinnerPage::InitializeState(Spinner::State state, int collectPrize) {
    using State = Spinner::State;
    // Hidden first for each state; Initial and WaitingForPrizeSpin show it again, so this button
    // is not offered during a spin or while a prize waits to be collected.
    SetShown(m_buttonClose, false);
    engine::Log::Debug("Spinner state: " + engine::EnumToString(state) + ", collect prize " +
                       std::to_string(collectPrize));
    if (m_spinner) m_spinner->state = state;
    Spinner& wheel = *m_spinner;
    auto showCollect = [&](bool shown) {
        if (m_buttonCollect) m_buttonCollect->gameObject().SetActive(shown);
    };
    switch (state) {
        case State::Initial:
            SetShown(m_buttonBonusSpin, false);
            showCollect(false);
            wheel.SetDim(Spinner::Dim::Bottom_Full);
            wheel.SetHighlight(Spinner::Highlight::Prize);
            SetShown(m_buttonClose, true);
            if (SpinnerTimer::FreeSpinActive()) {
                // The nested call moves the state on to WaitingForPrizeSpin, so Initial is just
                // passed through when a free spin is due. Control then returns here and the spin
                // type below is still set to Prize.
                InitializeState(State::WaitingForPrizeSpin, 0);
            } else {
                if (m_spinTimer) m_spinTimer->SetEnabled(true);
                SetShown(m_swipeTutorial, false);
            }
            m_currentSpinType = Spinner::SpinType::Prize;
            break;
        case State::AfterSpin:
            SetShown(m_buttonBonusSpin, true);
            showCollect(true);
            wheel.SetHighlight(Spinner::Highlight::Multiplier);
            wheel.SetDim(Spinner::Dim::Top_Hole);
            // A return from a failed video passes 0, which leaves the amount from the spin on the
            // collect button. A positive amount, say 50, replaces it and also tells the wheel that
            // the bonus spin is on offer.
            if (collectPrize > 0) {
                if (m_buttonCollect) m_buttonCollect->Initialize(collectPrize);
                wheel.OnBonusSpinEnabled();
            }
            m_currentSpinType = Spinner::SpinType::Multiplier;
            break;
        case State::AfterBonusSpin:
            SetShown(m_buttonBonusSpin, false);
            showCollect(true);
            wheel.SetHighlight(Spinner::Highlight::Full);
            wheel.SetArrowVisible(false);
            wheel.SetDim(Spinner::Dim::All_Holes);
            if (collectPrize > 0 && m_buttonCollect) m_buttonCollect->Initialize(collectPrize);
            break;
        case State::Spinning:
            SetShown(m_swipeTutorial, false);
            SetShown(m_buttonBonusSpin, false);
            showCollect(false);
            if (m_openSpinnerButton) m_openSpinnerButton->SetNotificationEnabled(false);
            if (m_spinTimer) m_spinTimer->ResetTimer();
            break;
        case State::WaitingForPrizeSpin:
        case State::WaitingForMultiplierSpin: {
            const bool prize = state == State::WaitingForPrizeSpin;
            if (prize && m_spinTimer) m_spinTimer->SetEnabled(false);
            SetShown(m_buttonBonusSpin, false);
            showCollect(false);
            StartCoroutine(ShowSwipeHintLater());
            // The hand points the way to swipe: right for the prize ring, left for the multipliers.
            if (m_swipeFinger) m_swipeFinger->transform().SetLocalScale(engine::Vec3(prize ? 1.0f : -1.0f, 1.0f, 1.0f));
            if (prize) SetShown(m_buttonClose, true);
            break;
        }
    }
}

// Reads the state again after the wait, so a spin started within that second keeps the hint
// hidden. A missing wheel counts as Initial, which shows no hint either.
engine::Routine SpinnerPage::ShowSwipeHintLater() {
    co_await engine::WaitForSeconds(1.0f);
    const Spinner::State state = m_spinner ? m_spinner->state : Spinner::State::Initial;
    if (state == Spinner::State::WaitingForPrizeSpin || state == Spinner::State::WaitingForMultiplierSpin)
        SetShown(m_swipeTutorial, true);
}

void SpinnerPage::ActivateSpinThroughVideo() {
    SetShown(m_swipeTutorial, false);
    SetShown(m_buttonBonusSpin, false);
    if (m_buttonCollect) m_buttonCollect->gameObject().SetActive(false);
    SDKManager* ads = SDKManager::Instance();
    if (!ads || !ads->VideoAvailable()) {
        // No answer would ever come: show the failure at once so the page can go on.
        OnVideoFailed();
        return;
    }
    // Set before the request, so that an answer given at once from inside Video is still accepted.
    m_videoPending = true;
    engine::Ref<SpinnerPage> self(this);
    ads->Video(
        [self] {
            if (self) self->OnVideoSuccess();
        },
        [self] {
            if (self) self->OnVideoFailed();
        });
}

void SpinnerPage::OnVideoSuccess() {
    if (!m_videoPending) {
        engine::Log::Warning("SpinnerPage: a video success without a pending request grants nothing");
        return;
    }
    // Cleared before the state changes, so a repeated success stops at the check above. The spin
    // type then picks the wait: the multiplier spin after a prize spin, otherwise the prize spin.
    m_videoPending = false;
    InitializeState(m_currentSpinType == Spinner::SpinType::Multiplier ? Spinner::State::WaitingForMultiplierSpin
                                                                       : Spinner::State::WaitingForPrizeSpin,
                    0);
    SpinnerTimer::SetTimerToZero();
}

void SpinnerPage::OnVideoFailed() {
    m_videoPending = false;
    SetShown(m_adFailedPopup, true);
}

// Brings back what ActivateSpinThroughVideo hid: AfterSpin shows the collect and bonus buttons
// again, with the won amount kept because 0 is passed.
void SpinnerPage::CloseAdResult() {
    InitializeState(m_currentSpinType == Spinner::SpinType::Multiplier ? Spinner::State::AfterSpin
                                                                       : Spinner::State::Initial,
                    0);
    SetShown(m_adFailedPopup, false);
}

void SpinnerPage::Swipe(SwipeDirection direction) {
    if (!m_spinner) return;
    if (direction == SwipeDirection::Right) m_spinner->SpinTop();
    else m_spinner->SpinBottom();
}

void SpinnerPage::Update() {
    if (!IsOpen()) {
        // The timer runs out while the menu shows: the button's dot lights up at once.
        if (m_openSpinnerButton && SpinnerTimer::FreeSpinActive()) m_openSpinnerButton->SetNotificationEnabled(true);
        return;
    }
    // The timer ran out while the page was open: Initial is entered afresh and goes on to the
    // prize wait. The flag then stays set until the next Open, so this happens at most once per
    // opening.
    if (SpinnerTimer::FreeSpinActive() && !m_hadFreeSpin) {
        InitializeState(Spinner::State::Initial, 0);
        m_hadFreeSpin = true;
    }
    TrackSwipe();
}

void SpinnerPage::TrackSwipe() {
    const engine::Vec3 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        m_down = true;
        m_swiped = false;
        m_downPos = engine::Vec2(pointer.x, pointer.y);
    }
    if (m_down && !m_swiped && engine::Input::GetMouseButton(0)) {
        // Press position minus present position, so a positive x means the pointer moved left.
        // Pressed at x 300 and now at 240 with y unchanged gives 60, which passes the default
        // threshold of 40 and counts as Left.
        const engine::Vec2 d = m_downPos - engine::Vec2(pointer.x, pointer.y);
        if (glm::length(d) >= m_swipeThreshold) {
            // One press gives at most one swipe, fired while the button is still held; release
            // clears the flag.
            m_swiped = true;
            // Mostly vertical swipes use the press up without a spin.
            if (std::abs(d.x) > std::abs(d.y)) Swipe(d.x > 0.0f ? SwipeDirection::Left : SwipeDirection::Right);
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        m_down = false;
        m_swiped = false;
    }
}

}  // namespace tromble
