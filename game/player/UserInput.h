#pragma once
/// The one-finger input of a level: turns the primary pointer into five class-wide events.
///
/// Every press raises exactly one of the two step events: `OnDelayedDown` once the press has
/// lasted `m_delayBeforeDelayedDown`, or `OnUp` at its release when it was shorter (or was a
/// swipe raised before the delay). Presses that begin over a UI element are not game input:
/// they raise no `OnDown`, only the release events.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class UserInput : public SingletonBehaviour<UserInput> {
public:
    /// A press was registered (the pointer went down outside the UI).
    inline static engine::Event<UserInput> OnDown;
    /// The current press has lasted the delay.
    inline static engine::Event<UserInput> OnDelayedDown;
    /// The pointer was released and the press raised no delayed press.
    inline static engine::Event<UserInput> OnUp;
    /// The pointer was released (always, also over the UI).
    inline static engine::Event<UserInput> OnForcedUp;
    /// The pointer moved the swipe threshold away from the press point; the vector is the
    /// normalized screen vector from the current position back to the press position.
    inline static engine::Event<UserInput, engine::Vec3> OnSwipe;

    UserInput() { m_dontDestroyOnLoad = false; }

    bool m_inputEnabled = true;
    /// Hold time after which the delayed press is raised, seconds.
    float m_delayBeforeDelayedDown = 0.075f;
    /// Distance from the press point that makes a swipe, screen pixels (scaled at start).
    float m_swipeThreshold = 30.0f;
    /// Reference screen density of the threshold, dots per inch.
    float m_currentDPI = 96.0f;

    bool m_down = false;
    bool m_wasDown = false;
    bool m_wasDelayedDown = false;
    bool m_swiped = false;
    engine::Vec3 m_downPos{0.0f};
    float m_downTimer = 0.0f;

    /// Switches input on or off; while off no event is raised and a press in progress is
    /// forgotten (re-enabling during a held press registers it as a new press next frame).
    void SetInputEnabled(bool enabled);

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<UserInput>& type);

private:
    void ClearPress();
    void UpdateHeld();
    void UpdateReleased();
};

}  // namespace tromble
