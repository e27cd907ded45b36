/*
 * Follows the primary pointer by its press and release edges. The press edge stores the press
 * point and starts a coroutine, which compares the pointer with that point frame by frame until
 * the release edge stops it.
 */
#include "game/player/SwipeInput.h"

#include <cmath>

#include "engine/input/Input.h"

namespace tromble {

using engine::Input;

void SwipeInput::Update() {
    const bool down = Input::GetMouseButton(0);
    if (down && !wasDown) {
        m_lastPos = engine::Vec2(Input::MousePosition());
        // Stopping the previous routine before starting a new one keeps at most one detection loop
        // running.
        StopCoroutine(m_detectRoutine);
        m_detectRoutine = StartCoroutine(DetectRoutine());
    } else if (!down && wasDown) {
        StopCoroutine(m_detectRoutine);
    }
    wasDown = down;
}

SwipeInput::Direction SwipeInput::DirectionOf(engine::Vec2 delta) {
    // A tie goes to the vertical branch: (20, 20) gives Up, while (-30, 20) gives Left.
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0.0f ? Direction::Right : Direction::Left;
    return delta.y > 0.0f ? Direction::Up : Direction::Down;
}

engine::Routine SwipeInput::DetectRoutine() {
    while (true) {
        if (OnSwipe.HasSubscribers()) {
            const engine::Vec2 delta = engine::Vec2(Input::MousePosition()) - m_lastPos;
            if (glm::length(delta) > kSwipeDistance) OnSwipe.Invoke(DirectionOf(delta));
        }
        co_await engine::NextFrame();
    }
}

void SwipeInput::Reflect(engine::TypeBuilder<SwipeInput>& type) { ReflectSingleton(type); }
TROMBLE_COMPONENT(SwipeInput);

}  // namespace tromble
