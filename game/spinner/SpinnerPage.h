#pragma once
/// The main menu's reward-wheel page: it opens from the menu's spinner button, waits for the
/// free spin of the four-hour timer, turns horizontal swipes into spins (right: the prize ring,
/// left: the multiplier ring), offers a rewarded video for another prize spin or for the
/// multiplier spin, and pays the won sugar cubes on collect.
///
/// The wheel stands in its own corner of the menu's world and is filmed by the camera on the
/// page's object: while the page shows, the menu's cameras and screen are handed over to it.
///
/// The menu's spinner button shows its dot from the frame a free spin is due.
///
/// A video result is taken once per request: a second success message from the host for the
/// same request grants nothing. When no video can be requested at all the failure popup shows,
/// so the page never waits for an answer that cannot come.
/// Content: {"type": "SpinnerPage", "m_spinner": "@wheel", "m_content": "@spinnerContent",
///           "m_animator": "@spinnerPage", "m_appearClip": "SpinnerAppear", "m_disappearClip":
///           "SpinnerDisappear", "m_buttonBonusSpin": "@bonus", "m_buttonCollect": "@collect",
///           "m_buttonClose": "@close", "m_swipeTutorial": "@hint", "m_swipeFinger": "@hand",
///           "m_adFailedPopup": "@adFailed"}; SpinnerTimer and Camera on the same object.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/core/SingletonBehaviour.h"
#include "game/spinner/Spinner.h"

namespace tromble {

class SpinnerAudio;
class SpinnerButtonCollect;
class SpinnerOpenButton;
class SpinnerTimer;

class SpinnerPage : public SingletonBehaviour<SpinnerPage> {
public:
    enum class SwipeDirection { Left = 0, Right = 1 };

    SpinnerPage() { m_dontDestroyOnLoad = false; }

    engine::Ref<Spinner> m_spinner;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Animation> m_animator;
    std::string m_appearClip;
    std::string m_disappearClip;
    engine::Ref<engine::GameObject> m_buttonBonusSpin;
    engine::Ref<SpinnerButtonCollect> m_buttonCollect;
    engine::Ref<engine::GameObject> m_buttonClose;
    engine::Ref<engine::GameObject> m_swipeTutorial;
    engine::Ref<engine::GameObject> m_swipeFinger;
    engine::Ref<engine::GameObject> m_adFailedPopup;
    /// Swipe length in screen pixels.
    float m_swipeThreshold = 40.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Marks the wheel inactive, finds the timer, the sounds and the menu's spinner button, and
    /// lights the button's dot when a free spin is waiting.
    void Initialize();
    void Open();
    void Close();
    /// Sets up the page and the wheel for `state` (see Spinner); `collectPrize` is the amount
    /// the collect button shows when it is above 0.
    void InitializeState(Spinner::State state, int collectPrize);
    /// The page's InitializeState when a page exists, else only the wheel's state is stored.
    static void InitializeStateIfPresent(Spinner::State state, int collectPrize, Spinner& spinner);
    /// The bonus-spin button: asks for a rewarded video.
    void ActivateSpinThroughVideo();
    void OnVideoSuccess();
    void OnVideoFailed();
    /// The failure popup's button.
    void CloseAdResult();
    void Swipe(SwipeDirection direction);

    bool IsOpen() const { return m_spinner && m_spinner->Active; }
    Spinner::SpinType CurrentSpinType() const { return m_currentSpinType; }

    static void Reflect(engine::TypeBuilder<SpinnerPage>& type);

private:
    engine::Routine ShowSwipeHintLater();
    engine::Routine HideWhenStill();
    void TrackSwipe();
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void SetSpinnerActive(bool active);
    void HandOverScreen(bool toWheel);

    engine::Ref<SpinnerTimer> m_spinTimer;
    engine::Ref<SpinnerOpenButton> m_openSpinnerButton;
    engine::Ref<SpinnerAudio> m_audio;
    engine::Ref<engine::Camera> m_camera;
    Spinner::SpinType m_currentSpinType = Spinner::SpinType::Prize;
    bool m_hadFreeSpin = false;
    bool m_videoPending = false;
    bool m_down = false;
    bool m_swiped = false;
    engine::Vec2 m_downPos{0.0f};
};

}  // namespace tromble

TROMBLE_ENUM(tromble::SpinnerPage::SwipeDirection, Left, Right);
