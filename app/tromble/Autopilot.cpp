/*
 * Turns the game state into pointer and key events once per frame and keeps a text line for each
 * event it feeds. ApplyFrame sets the order: Decide may queue a gesture in m_planned, Drive
 * changes the held key at once, then the queued steps due this frame go out through Emit. Tap and
 * Swipe also set m_busyUntil, which keeps Decide from planning a second gesture over one still in
 * progress. The lines stay in memory until the destructor writes them.
 */
#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "AutopilotDriver.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/level/AutopilotPath.h"
#include "game/player/LegPivotPoint.h"
#include "game/player/PlayerCharacter.h"
#include "game/racing/PlayerCar.h"

namespace tromble::app {
namespace {

// Decide taps at half of this, 40 degrees past the steering heading.
constexpr float kSwing = 80.0f;         // degrees between the two sides of the zigzag
constexpr float kSteerPerUnit = 14.0f;  // heading correction per unit away from x = 0
constexpr float kMaxSteer = 22.0f;
constexpr float kGapLookAhead = 1.2f;  // dash when the ground ends this far ahead
// Decide also uses this count to predict how far the player turns before the release.
constexpr int kTapFrames = 2;          // a tap is released two frames after it goes down

// Yaw with angles above 180 made negative, so 350 becomes -10 and 180 stays 180.
float SignedYaw(const engine::Quat& rotation) {
    const float yaw = engine::EulerAngles(rotation).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

/// Degrees from `to` to `from`, folded into [-180, 180).
float AngleBetween(float from, float to) { return std::remainder(from - to, 360.0f); }

// Casts a ray from 2 units above the player's height, `distance` along the heading, down 4 units,
// so it finds ground up to 2 units below. Yaw 0 points along +Z and 90 along +X. Triggers do not
// count as ground.
bool GroundAhead(const engine::Vec3& position, float headingYaw, float distance) {
    const int ground = engine::Layers::NameToLayer("Ground");
    // Without a layer named "Ground" the default layers are used, as shifting by a negative index
    // is undefined.
    const std::uint32_t mask = ground >= 0 ? (1u << ground) : engine::Physics::DefaultRaycastLayers;
    const float heading = glm::radians(headingYaw);
    const engine::Vec3 probe = position +
                               engine::Vec3(std::sin(heading) * distance, 2.0f, std::cos(heading) * distance);
    return engine::Physics::Raycast(probe, engine::Vectors::Down, 4.0f, mask, engine::QueryTriggerInteraction::Ignore);
}

}  // namespace

Autopilot::Autopilot(std::string scriptFile) : m_scriptFile(std::move(scriptFile)) {}

// The script is written only here, so a run that ends without destroying this object leaves none.
Autopilot::~Autopilot() {
    std::ofstream out(m_scriptFile);
    out << "# Recorded by the autopilot: taps, one-finger swipes and arrow keys only.\n";
    for (const std::string& line : m_lines) out << line << '\n';
    if (!out) engine::Log::Error("Autopilot: cannot write the script '" + m_scriptFile + "'");
}

// For frame 100: down at 100, up at 102, and Decide acts again from 103.
void Autopilot::Tap(std::int64_t frame) {
    Plan(frame, Press::Down);
    Plan(frame + kTapFrames, Press::Up);
    m_busyUntil = frame + kTapFrames + 1;  // decide again once the step has been taken
}

// For frame 100: down at 100, move from 0.40 to 0.55 of the screen height at 101, up at 103, and
// no new decision before 130.
void Autopilot::Swipe(std::int64_t frame) {
    Plan(frame, Press::Down);
    Plan(frame + 1, Press::Move, kTapY + 0.15f);
    Plan(frame + 1 + kTapFrames, Press::Up, kTapY + 0.15f);
    m_busyUntil = frame + 30;  // the dash runs about a third of a second
}

void Autopilot::Emit(double realTime, const Planned& planned) {
    char line[64];
    // The input takes pixels, while the script line keeps screen fractions, so it does not depend
    // on the window size.
    const engine::Vec2 pixel(kTapX * static_cast<float>(engine::Input::ScreenWidth()),
                             planned.y * static_cast<float>(engine::Input::ScreenHeight()));
    switch (planned.press) {
        case Press::Down:
            engine::Input::FeedPointerDown(pixel);
            std::snprintf(line, sizeof line, "%.6f down %.2f %.2f", realTime, kTapX, planned.y);
            break;
        case Press::Move:
            engine::Input::FeedPointerMove(pixel);
            std::snprintf(line, sizeof line, "%.6f move %.2f %.2f", realTime, kTapX, planned.y);
            break;
        case Press::Up:
            engine::Input::FeedPointerUp();
            std::snprintf(line, sizeof line, "%.6f up", realTime);
            break;
    }
    m_lines.emplace_back(line);
}

void Autopilot::Decide(std::int64_t frame) {
    const GameManager* manager = GameManager::Instance();
    const PlayerCharacter* player = PlayerCharacter::Instance();
    if (!manager || !player || frame < m_busyUntil) return;
    // The run is started once the introduction has played.
    if (manager->GameState == GameState::InCutscene) m_seenIntroduction = true;
    // m_seenIntroduction is never cleared, so a later wait for the start is tapped without another
    // cutscene.
    if (manager->GameState == GameState::WaitingForStart && !manager->GameStarted && m_seenIntroduction) {
        Tap(frame);
        return;
    }
    if (PlayerCar::Instance()) return;  // a race is driven with the keys (Drive)
    if (manager->GameState != GameState::Ingame || player->InSpecial) return;
    const engine::Vec3 position = player->transform().position();
    const AutopilotPath* path = engine::FindObjectOfType<AutopilotPath>();
    const AutopilotPath::Bearing bearing = AutopilotPath::BearingOf(path ? path->m_waypoints
                                                                         : std::vector<engine::Vec3>{},
                                                                    position);
    // The gap is tested before the zigzag, so a dash wins over a tap due in the same frame.
    if (!GroundAhead(position, bearing.yaw, kGapLookAhead) && player->CanDoSpecial()) {
        Swipe(frame);
        return;
    }
    const LegPivotPoint* leg = player->CurrentLeg.Get();
    if (!leg) return;
    // Yaw is taken to grow while the player swings on the right leg and to shrink on the left.
    const float turning = leg->LegSide == LegPivotPoint::Side::Right ? 1.0f : -1.0f;
    // Being 1 unit right of the path steers 14 degrees left of its heading; at 2 units the 28
    // degrees are cut to 22.
    const float steer = bearing.yaw + std::clamp(-kSteerPerUnit * bearing.offsetRight, -kMaxSteer, kMaxSteer);
    // Looks ahead to the release of a tap made now: at 180 degrees per second, two frames of 1/60
    // s add 6 degrees.
    const float predicted = SignedYaw(player->transform().rotation()) +
                            turning * std::abs(player->RotationSpeed) * kTapFrames / 60.0f;
    // Multiplying by `turning` lets one test serve both legs. With steer 10, a right swing taps
    // from a predicted 50 and a left swing from -30.
    if (turning * AngleBetween(predicted, steer) >= kSwing / 2.0f) Tap(frame);
}

// Makes `key` the only held key; null releases without pressing. The test compares pointers, not
// text, so a caller must pass the same literal for the same key, as Drive does.
void Autopilot::HoldKey(double realTime, const char* key) {
    if (key == m_heldKey) return;
    char line[64];
    // The old key goes up before the new one goes down, so Left and Right are never held together.
    if (m_heldKey) {
        engine::Input::FeedKeyUp(m_heldKey);
        std::snprintf(line, sizeof line, "%.6f keyup %s", realTime, m_heldKey);
        m_lines.emplace_back(line);
    }
    if (key) {
        engine::Input::FeedKeyDown(key);
        std::snprintf(line, sizeof line, "%.6f keydown %s", realTime, key);
        m_lines.emplace_back(line);
    }
    m_heldKey = key;
}

void Autopilot::Drive(double realTime) {
    const PlayerCar* car = PlayerCar::Instance();
    if (!car) return;
    // A car that is not driving gets Straight, which releases a held key.
    const Direction steer = car->Driving ? AutopilotDriver::Steer(*car, engine::FindObjectOfType<AutopilotPath>())
                                         : Direction::Straight;
    HoldKey(realTime, steer == Direction::Left ? "Left" : steer == Direction::Right ? "Right" : nullptr);
}

void Autopilot::ApplyFrame(double realTime, std::int64_t frame) {
    Decide(frame);
    Drive(realTime);
    // Decide has already run, so a press it planned for this frame goes out without delay.
    for (const Planned& planned : m_planned)
        if (planned.frame == frame) Emit(realTime, planned);
    std::erase_if(m_planned, [frame](const Planned& planned) { return planned.frame <= frame; });
}

}  // namespace tromble::app
