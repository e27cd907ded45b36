/*
 * Polls the primary pointer each frame and turns its state into press, delayed press, swipe and
 * release events. Update handles the held pointer first and the release last, and the flags carry
 * one press from frame to frame until ClearPress resets them.
 */
#include "game/player/UserInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace tromble {

using engine::Input;

void UserInput::SetInputEnabled(bool enabled) { m_inputEnabled = enabled; }

void UserInput::Start() {
    // The threshold is authored for the reference density; denser screens need a longer
    // finger path for the same physical distance. The factor is a whole number on purpose.
    const float dpi = Input::ScreenDpi();
    // At 240 dpi the factor is floor(240 / 96) = 2, so 30 pixels become 60; at 150 dpi it is 1 and
    // the threshold stays.
    if (dpi > m_currentDPI)
        m_swipeThreshold = std::max(m_swipeThreshold, m_swipeThreshold * std::floor(dpi / m_currentDPI));
}

void UserInput::Update() {
    if (!m_inputEnabled) {
        ClearPress();
        return;
    }
    if (Input::GetMouseButton(0)) {
        UpdateHeld();
    } else {
        m_down = false;
    }
    if (Input::GetMouseButtonUp(0)) UpdateReleased();
}

void UserInput::ClearPress() {
    m_down = false;
    m_wasDown = false;
    m_wasDelayedDown = false;
    m_swiped = false;
}

void UserInput::UpdateHeld() {
    // Sliding onto the UI pauses the timer and the swipe check, but m_wasDown stays set, so
    // sliding back continues the same press without a second OnDown.
    m_down = !Input::IsPointerOverUI();
    if (!m_down) return;
    const engine::Vec3 position = Input::MousePosition();
    if (!m_wasDown) {
        m_downPos = position;
        m_wasDown = true;
        OnDown.Invoke();
        m_downTimer = 0.0f;
    }
    m_downTimer += engine::Time::DeltaTime();
    const engine::Vec3 back = m_downPos - position;
    // Without subscribers m_swiped stays false, so a moving finger can still reach the delayed
    // press.
    if (!m_swiped && OnSwipe.HasSubscribers() && glm::length(back) >= m_swipeThreshold) {
        m_swiped = true;
        OnSwipe.Invoke(glm::normalize(back));
        return;
    }
    if (m_downTimer >= m_delayBeforeDelayedDown && !m_swiped && !m_wasDelayedDown) {
        m_wasDelayedDown = true;
        OnDelayedDown.Invoke();
    }
}

void UserInput::UpdateReleased() {
    OnForcedUp.Invoke();
    // The flags are cleared only after this test, which needs to know whether the delayed press
    // was raised.
    if (!m_wasDelayedDown) OnUp.Invoke();
    ClearPress();
}

void UserInput::Reflect(engine::TypeBuilder<UserInput>& type) {
    ReflectSingleton(type);
    type.Field("m_inputEnabled", &UserInput::m_inputEnabled)
        .Field("m_delayBeforeDelayedDown", &UserInput::m_delayBeforeDelayedDown)
        .Field("m_swipeThreshold", &UserInput::m_swipeThreshold)
        .Field("m_currentDPI", &UserInput::m_currentDPI);
    type.Operation("SetInputEnabled", &UserInput::SetInputEnabled);
}
TROMBLE_COMPONENT(UserInput);

}  // namespace tromble
