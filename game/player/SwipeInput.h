#pragma once
/// A second swipe detector that reports one of four screen directions. While the pointer is
/// held more than 10 pixels away from where the press began, it raises `OnSwipe` every frame.
#include "engine/content/EnumTraits.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class SwipeInput : public SingletonBehaviour<SwipeInput> {
public:
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    /// Raised each frame the held pointer is more than 10 pixels from the press point.
    inline static engine::Event<SwipeInput, Direction> OnSwipe;

    /// Distance from the press point beyond which a swipe is reported, pixels.
    static constexpr float kSwipeDistance = 10.0f;

    SwipeInput() { m_dontDestroyOnLoad = false; }

    /// Where the current press began, screen pixels.
    engine::Vec2 m_lastPos{0.0f};
    /// The pointer was held in the previous frame.
    bool wasDown = false;

    void Update() override;

    /// The direction of a finger movement `delta` (pixels): horizontal when it is the larger
    /// component, else Up for a positive vertical movement and Down otherwise.
    static Direction DirectionOf(engine::Vec2 delta);

    static void Reflect(engine::TypeBuilder<SwipeInput>& type);

private:
    engine::Routine DetectRoutine();

    engine::RoutineHandle m_detectRoutine;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::SwipeInput::Direction, Up, Down, Right, Left);
